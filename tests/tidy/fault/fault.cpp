// A fault tools/tidy.sh must refuse: the stray semicolon ends the `if`, so the return under it
// is taken for every value.
// clang-format off
int notNegative(int value) {
    if (value < 0);
        return 0;
    return value;
}
