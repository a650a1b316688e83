#include "accessible_elements.h"

#include "in_view.h"
#include "main_window.h"
#include "roster.h"

#include <QAccessibleWidget>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace kolvaro {

namespace {

std::optional<Element> elementNamed(const QString &name)
{
    for (const ElementDesign &design : roster)
        if (name == QLatin1StringView(elementName(design.element)))
            return design.element;
    return std::nullopt;
}

ElementFlags inViewNow(const MainWindow &window)
{
    // Also while the window is still making its elements.
    return elementsInView([&window](Element element) {
        const QWidget *widget = window.element(element);
        return widget && !widget->isHidden();
    });
}

bool flag(const ElementFlags &flags, Element element)
{
    return flags[static_cast<std::size_t>(element)];
}

bool isIn(Element element, const auto &group)
{
    return std::find(group.begin(), group.end(), element) != group.end();
}

// A picture is an image whether it has been drawn yet or not, and it shows
// only while it is in view.
class PictureAccessible : public QAccessibleWidget
{
public:
    PictureAccessible(QWidget *widget, Element element)
        : QAccessibleWidget(widget, QAccessible::Graphic)
        , m_element(element)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto *window = static_cast<const MainWindow *>(widget()->parentWidget());
        state.invisible = state.invisible || !flag(inViewNow(*window), m_element);
        return state;
    }

private:
    Element m_element;
};

// What the last click brought up, in words, for a reader to speak at once:
// Orca presents a notification the moment it starts showing, and leaves the
// focus where it is. It never shows on screen, so it stays out of the
// window's children and out of a reader's review of the window.
class ClickNotice : public QAccessibleInterface
{
public:
    explicit ClickNotice(QAccessibleInterface *window)
        : m_window(window)
    {
    }

    void announce(const QString &text)
    {
        m_text = text;
        QAccessibleEvent showing(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&showing);
        QAccessibleEvent gone(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&gone);
    }

    bool isValid() const override { return m_window->isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_window; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QAccessibleInterface *m_window;
    QString m_text;
};

// The window's elements in reading order, and what a reader was last told of them.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(MainWindow *window)
        : QAccessibleWidget(window, QAccessible::Window)
        , m_reportedInView(inViewNow(*window))
    {
    }

    int childCount() const override { return elementCount; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= elementCount)
            return nullptr;
        return QAccessible::queryAccessibleInterface(game().element(readingOrder[std::size_t(index)]));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < readingOrder.size(); ++i)
            if (child && child->object() == game().element(readingOrder[i]))
                return int(i);
        return -1;
    }

    ~WindowAccessible() override
    {
        if (m_notice)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_notice));
    }

    void reportView();

    void announce(const QString &text)
    {
        if (!m_notice) {
            m_notice = new ClickNotice(this);
            QAccessible::registerAccessibleInterface(m_notice);
        }
        m_notice->announce(text);
    }

private:
    const MainWindow &game() const { return *static_cast<const MainWindow *>(widget()); }
    MainWindow &game() { return *static_cast<MainWindow *>(widget()); }

    ElementFlags m_reportedInView;
    ClickNotice *m_notice = nullptr;
};

// Qt tells a reader only that a picture starts or stops showing, never that
// it became visible; a reader that first saw a picture out of view keeps it
// invisible for good. So a picture coming into view gets a new accessible
// object, which a reader asks afresh, and the window's children are renewed.
void WindowAccessible::reportView()
{
    MainWindow &window = game();
    const ElementFlags inView = inViewNow(window);
    for (const ElementDesign &design : roster) {
        if (design.kind != Kind::Picture)
            continue;
        QWidget *picture = window.element(design.element);
        const bool now = flag(inView, design.element);
        if (now && !flag(m_reportedInView, design.element)) {
            QAccessibleEvent gone(picture, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(picture)));
            QAccessibleEvent made(picture, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        } else if (!now && !picture->isHidden()) {
            // Shown, but behind another picture: Qt reported it as showing.
            QAccessibleEvent covered(picture, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&covered);
        }
    }
    m_reportedInView = inView;
}

QAccessibleInterface *accessibleElement(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new WindowAccessible(window);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !qobject_cast<MainWindow *>(widget->parentWidget()))
        return nullptr;
    const std::optional<Element> element = elementNamed(widget->objectName());
    if (!element || designOf(*element).kind != Kind::Picture)
        return nullptr;
    return new PictureAccessible(widget, *element);
}

} // namespace

void installAccessibleElements()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleElement);
        return true;
    }();
    (void)installed;
}

QString clickOutcome(const MainWindow &window, Element button)
{
    QStringList said;
    if (button == Element::Command1) {
        QStringList numbers;
        for (Element box : numberBoxes)
            numbers << QString::fromStdString(window.text(box));
        said << numbers.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    const ElementFlags inView = inViewNow(window);
    for (Element element : readingOrder)
        if (flag(inView, element) && (isIn(element, taskPictures) || isIn(element, aboutPanel))
            && !designOf(element).accessibleText.empty())
            said << QString::fromUtf8(designOf(element).accessibleText);
    return said.join(QLatin1Char(' '));
}

void stayReachableForScreenReaders()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void reportClick(MainWindow &window, Element button)
{
    if (!QAccessible::isActive())
        return;
    auto *reader = dynamic_cast<WindowAccessible *>(QAccessible::queryAccessibleInterface(&window));
    if (!reader)
        return;
    reader->reportView();
    if (const QString outcome = clickOutcome(window, button); !outcome.isEmpty())
        reader->announce(outcome);
}

} // namespace kolvaro
