// Names the type without its members, as a light header does.
#pragma once
struct Widget;
