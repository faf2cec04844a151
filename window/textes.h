#pragma once

#include <QString>

#include <string_view>

// A text of the core's tables (the interval sources' names, menu entries
// and help) in the language of the program: the core keeps its French
// sources, the window translates them in the context "Sources".
QString texteSource(std::string_view source);
