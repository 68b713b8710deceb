// A record whose fields are written once as a list, so that every use of the
// list (the declaration, the state dump) sees the same fields.
//
//   #define MY_FIELDS(FIELD) FIELD(double, length, 0) FIELD(bool, paused, false)
//   struct My { MY_FIELDS(RAFILON_DECLARE_FIELD) };
#pragma once

#define RAFILON_DECLARE_FIELD(type, name, initial) type name = initial;
