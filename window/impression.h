#pragma once

class QPrinter;
class QRect;
class TChart;

// Prints `chart` on one page of `printer`, in `rect` (device pixels): the
// chart is laid out at its on-screen size and scaled to fill the rectangle,
// each direction by its own factor, without the panel's background and
// bevel. The job is titled with the chart's object name. Throws
// std::runtime_error when the document cannot begin or the page cannot be
// produced; a job that failed while drawing is aborted first.
void imprimeGraphique(const TChart& chart, QPrinter& printer, const QRect& rect);
