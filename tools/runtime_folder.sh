# Sourced by the scripts that start the program or its tests. Qt keeps its runtime files in
# XDG_RUNTIME_DIR, which a session started as root, over ssh or in a container often lacks: Qt
# then warns and makes /tmp/runtime-USER, which stays behind. Without one, a folder of the
# script's own (mode 0700, as Qt asks) is made here; the script removes it as it ends
# (remove_runtime_folder, from its exit trap).
runtime_folder_made=""
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  runtime_folder_made=$(mktemp -d) && XDG_RUNTIME_DIR=$runtime_folder_made && export XDG_RUNTIME_DIR
fi
remove_runtime_folder() {
  [ -z "$runtime_folder_made" ] || rm -rf "$runtime_folder_made"
}
