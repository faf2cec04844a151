#pragma once

#include "lecture.h"

#include <QString>

#include <string_view>

// A text of the core's tables (the interval sources' names, menu entries
// and help) in the language of the program: the core keeps its French
// sources, the window translates them in the context "Sources".
QString texteSource(std::string_view source);

// The reader's sentence on a file it refuses, in the language of the
// program (context "Lecture").
QString texteLecture(const ErreurLecture& e);
