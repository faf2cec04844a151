#pragma once

#include <functional>

class QPainter;
class QPrinter;
class QRect;
class QString;
class TChart;

// Prints one page of `printer`, the job titled `nom`, drawn by `dessine` on
// a painter begun on the printer, on the checked path below: every failure
// throws std::runtime_error with its French message, and a file is written
// whole or not at all. Every window prints through it.
void imprimePage(QPrinter& printer, const QString& nom, const std::function<void(QPainter&)>& dessine);

// Prints `chart` on one page of `printer`, in `rect` (device pixels): the
// chart is laid out at its on-screen size and scaled to fill the rectangle,
// each direction by its own factor, without the panel's background and
// bevel. The job is titled with the chart's object name.
//
// Everything that keeps the page from reaching its destination throws
// std::runtime_error with a French message naming the file or the printer:
// - the document cannot begin, or drawing fails (the job is aborted first);
// - to a file: the document is written to a temporary file beside it, and
//   only a complete PDF replaces the target (a full disk leaves the target
//   as it was, and no temporary behind). A target that is not a regular
//   file (a device) gets a copy of the checked document;
// - to a print queue: the queue is unknown, stopped or not accepting jobs
//   (checked before anything is sent), or the print server refuses the job.
// The printer's output file name is left as it was given.
void imprimeGraphique(const TChart& chart, QPrinter& printer, const QRect& rect);
