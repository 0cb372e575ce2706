#!/bin/sh
# The compiler launcher when ccache is installed: compile_launcher.sh CCACHE COMPILER ARGUMENTS...
# Each source goes through ccache, with the sloppiness that lets it cache a source compiled with a
# precompiled header. A precompiled header itself (its output ends in .gch) is always compiled
# afresh: it holds the paths of the headers it was made from, so one made in another clone of
# the project, which ccache would otherwise hand out for the same sources, names that clone's
# headers, and every source of this clone built on it then defines their records twice.
ccache="$1"
shift
for argument in "$@"; do
    case "$argument" in
        *.gch) exec "$@" ;;
    esac
done
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime exec "$ccache" "$@"
