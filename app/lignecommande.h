#pragma once

// The program without a window: `radioactivite --comptages N [--duree S]
// [--coeff MS] [--source gauss|exp] [--son] [--graine G]` makes N counts on
// virtual time and writes them to standard output in the export's CSV
// format; --help and --version say what they say. Needs no display and no
// sound server.

// Whether the arguments ask for the command line rather than the window.
bool demandeLigneDeCommande(int argc, char** argv);

// Runs the command line. Returns the exit code: 0, or 2 with one line in
// French on standard error for a bad option or value.
int lanceLigneDeCommande(int argc, char** argv);
