#pragma once

#include <QDialog>

// The teacher's guide, in a window of the program: the same text as the
// README's "Utilisation", built into the program so that it reads without a
// network.
class TAide : public QDialog {
    Q_OBJECT
public:
    explicit TAide(QWidget* parent = nullptr);

    // The guide's Markdown source.
    static QString texte();
};
