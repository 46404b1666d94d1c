#pragma once

namespace testing_support {

// The shipped assets, components and tables, and a player model whose farm is open: the start,
// gold and egg tutorials done, chapter 30 reached, automatic breeding on, food in plenty, and
// `mantises` full mantises on the farm whose species cycle through the first `species` of the
// shipped table. The farm starts when its template is instantiated (OpenShippedFarm).
void PrepareShippedFarm(int mantises, int species);
// Instantiates the shipped farm into the active scene.
void OpenShippedFarm();

}  // namespace testing_support
