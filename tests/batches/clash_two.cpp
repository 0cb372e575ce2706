// A private helper under the name clash_one.cpp gives its own: apart they compile, in one
// batch they clash.
namespace {
const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace

const char* answer_two(bool yes) { return yesNo(yes); }
