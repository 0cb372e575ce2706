// The whole of a type that widget_fwd.h only names.
#pragma once
struct Widget {
    int size = 2;
};
