// The helper's name of own_two.cpp, in a namespace named after the file: the two never meet.
namespace own_one {
const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace own_one

const char* answer_own_one(bool yes) { return own_one::yesNo(yes); }
