#pragma once
// How a piece lies among the others, for the spread shots: alone, against
// a cushion, touching distance of one or two pieces, or in a cluster of
// three or more. A piece can be in several situations at once.

enum class BallSituation { Isolated = 0, Side = 1, Link = 2, Begirt = 3 };
