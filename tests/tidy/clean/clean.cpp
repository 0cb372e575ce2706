// A source tools/tidy.sh passes.
int twice(int value) { return 2 * value; }
