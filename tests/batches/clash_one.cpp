// A private helper under the name clash_two.cpp gives its own: apart they compile, in one
// batch they clash.
namespace {
const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace

const char* answer_one(bool yes) { return yesNo(yes); }
