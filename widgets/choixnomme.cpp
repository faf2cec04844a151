#include "choixnomme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QString>

namespace {

class TChoixAccessible : public QAccessibleWidget {
public:
    explicit TChoixAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return choix()->accessibleName();
        if (t == QAccessible::Value || (t == QAccessible::Description && choix()->accessibleDescription().isEmpty()))
            return choix()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The list that opens, as Qt's own combo box gives it.
    int childCount() const override { return choix()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && choix()->view() ? QAccessible::queryAccessibleInterface(choix()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        return c && choix()->view() && c->object() == choix()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            choix()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* choix() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* o)
{
    if (classe == QLatin1String("QComboBox") && o && o->isWidgetType()) {
        auto* c = static_cast<QComboBox*>(o);
        if (!c->accessibleName().isEmpty() && !c->isEditable())
            return new TChoixAccessible(c);
    }
    return nullptr;
}

} // namespace

void nommeLeChoix(QComboBox& choix, const QString& nom)
{
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
    choix.setAccessibleName(nom);
    QObject::connect(&choix, &QComboBox::currentIndexChanged, &choix, [&choix] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent description(&choix, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
        QAccessibleValueChangeEvent valeur(&choix, choix.currentText());
        QAccessible::updateAccessibility(&valeur);
    });
}
