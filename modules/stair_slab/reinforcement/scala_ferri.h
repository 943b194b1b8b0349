#pragma once
// What the shared bar routines need of the inclined-slab stair: the signed level difference
// between its landings, whose sign places some bar labels.
namespace dunor {

// The first step of the stair's bar layout: DislivelloScala := the input "Dislivello
// pianerottoli (+/-)" [cm]. Error 5 naming the value for 0 or a value that is not a number:
// the labels need a sign.
void ImpostaDislivelloScala(double dislivello);

}  // namespace dunor
