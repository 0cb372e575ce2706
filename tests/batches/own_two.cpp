// The helper's name of own_one.cpp, private to a namespace named after the file, where the
// definition that reads it stands too: the two never meet.
namespace own_two {
namespace {
const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace

const char* answer(bool yes) { return yesNo(yes); }
}  // namespace own_two
