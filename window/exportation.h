#pragma once

#include <QString>

#include <string>

// Writes `contenu` to `chemin` whole or not at all: into a temporary file
// beside it, renamed over it once every byte is on the disk. Throws
// std::runtime_error with a French message naming the file and the reason
// (no space left, no right to write there, a folder of that name, …) and
// leaves the target as it was.
void enregistreFichier(const QString& chemin, const std::string& contenu);
