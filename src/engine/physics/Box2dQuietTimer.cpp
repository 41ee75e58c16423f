// Box2D times every phase of b2World::Step with b2Timer and keeps the figures
// in b2World::GetProfile(), which nothing in the game reads. Debian's library
// reads the clock (gettimeofday) some 140 times a step for it: a third to a
// half of what a step costs, and the coach pays it on every candidate shot.
//
// These definitions take the place of the library's. libbox2d.so calls its
// timer through the PLT, so the executable's own definitions are the ones the
// loader binds; a static libbox2d.a never pulls its timer object in, because
// every symbol of it is already defined here. No step reads its timer to
// decide anything, so the simulation is the same to the last bit; only the
// profile reads 0.
//
// A Box2D built with its timer already silenced needs none of this (see
// CARROM_BOX2D_QUIET_TIMER in this folder's CMakeLists.txt).

#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
