#pragma once

#include <string>

// Why a system call failed, in French, from its errno: the program's
// messages are French whatever the C library's locale says.
std::string raisonSysteme(int e);
