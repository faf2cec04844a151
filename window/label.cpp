#include "label.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

TLabel::TLabel(const QString& text, QWidget* parent, Ancrage ancrage, bool wrap)
    : QLabel(parent), m_ancrage(ancrage), m_wrap(wrap)
{
    setAlignment((wrap ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    QLabel::setText(text);
}

void TLabel::setText(const QString& text)
{
    if (text == this->text())
        return;
    QLabel::setText(text);
    ajuste();
}

void TLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        ajuste();
}

void TLabel::place(int edge, int top, int lineHeight)
{
    m_edge = edge;
    m_lineHeight = lineHeight;
    move(x(), top);
    ajuste();
}

void TLabel::ajuste()
{
    const QFontMetrics fm(font());
    const QString t = QString(text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    int width = 0;
    int lines = 1;
    if (m_wrap) {
        const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& w : words)
            width = std::max(width, fm.horizontalAdvance(w));
        lines = std::max(1, static_cast<int>(words.size()));
        QLabel::setText(words.join(QLatin1Char('\n')));
    } else {
        width = fm.horizontalAdvance(t);
    }
    resize(width, lines * m_lineHeight);
    move(m_ancrage == Ancrage::Droite ? m_edge - width : m_edge, y());
}
