#include "main_window.h"

#include "accessible_elements.h"
#include "accessible_text.h"
#include "first_show_picture.h"
#include "font_families.h"
#include "maximise_refusal.h"
#include "picture_button.h"
#include "picture_library.h"
#include "window_frame.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <ranges>
#include <utility>

namespace kolvaro {

namespace {

QColor toColour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont toFont(const FontDesign &design)
{
    QFont font;
    font.setFamilies(fontFamilies(design));
    font.setPixelSize(design.pixelSize);
    font.setBold(true);
    return font;
}

// Scaled once, smoothly, to the screen's pixels: also a natural picture on a high-DPI screen.
QPixmap scaledPicture(const QImage &image, QSize size, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The classic fixed single border: one pixel, dark grey above and left, white below and right.
void setThinSunkenFrame(QFrame *frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Light, Qt::white);
    frame->setPalette(palette);
}

// A picture drawn at its natural size is exactly its element: any other size
// means the picture is not the one the window was designed around.
void checkNaturalSize(const ElementDesign &design, const QImage &image)
{
    if (design.drawing == Drawing::Natural && image.size() != QSize(design.width, design.height))
        throw PictureError(QString::fromUtf8(design.picture),
                           QStringLiteral("it is %1 x %2 pixels, not %3 x %4")
                               .arg(image.width()).arg(image.height()).arg(design.width).arg(design.height));
}

QPixmap pictureFor(const QLabel &label, const QImage &image, Drawing drawing)
{
    const QSize size = drawing == Drawing::Natural ? image.size() : label.contentsRect().size();
    return scaledPicture(image, size, label.devicePixelRatioF());
}

// Every picture is decoded now, so that a broken one stops the game before
// its window opens. One in view is kept decoded. One hidden at start is
// released at once and decoded again from the same bytes when first shown:
// they are the program's own (or read in once and kept, for pictures from a
// folder), so what decoded here decodes the same there.
QLabel *pictureElement(const ElementDesign &design, PictureLibrary &pictures, QWidget *parent)
{
    FirstShowPicture::Preparation prepare;
    if (design.shownAtStart) {
        const QImage image = pictures.image(design.picture);
        checkNaturalSize(design, image);
        prepare = [image, drawing = design.drawing](const QLabel &self) { return pictureFor(self, image, drawing); };
    } else {
        EncodedPicture encoded = pictures.encoded(design.picture);
        checkNaturalSize(design, encoded.decode());
        prepare = [encoded = std::move(encoded), drawing = design.drawing](const QLabel &self) {
            try {
                return pictureFor(self, encoded.decode(), drawing);
            } catch (const PictureError &error) {
                // Only where memory ran out: no event handler may throw.
                qFatal("kolvaro: %s", error.what());
            }
        };
    }
    auto *label = new FirstShowPicture(std::move(prepare), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(design.x, design.y, design.width, design.height);
    if (design.drawing == Drawing::StretchedWithBorder)
        setThinSunkenFrame(label);
    if (design.shownAtStart)
        label->prepare();
    return label;
}

QLabel *numberBoxElement(const ElementDesign &design, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setGeometry(design.x, design.y, design.width, design.height);
    setThinSunkenFrame(label);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setIndent(0); // a framed label would otherwise push its text half an 'x' down from the top
    label->setFont(toFont(design.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toColour(design.colour));
    label->setPalette(palette);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

MainWindow::MainWindow(PictureLibrary &pictures, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromUtf8(windowDesign.caption));
    // Decoded straight into the icon, which keeps it.
    setWindowIcon(QIcon(QPixmap::fromImage(pictures.encoded(windowDesign.icon).decode())));
    m_backgroundImage = pictures.image(windowDesign.backgroundPicture);
    resize(windowDesign.clientWidth, windowDesign.clientHeight);
    // Larger shows the background colour beyond the design; smaller would cut
    // the design off, and maximised would only show more of that colour.
    setMinimumSize(windowDesign.clientWidth, windowDesign.clientHeight);
    new MaximiseRefusal(*this);
    // Asked now, the window manager answers while the pictures are decoded.
    askForFrame(*this);

    // Before the first element: Qt makes an element's accessible object as soon as it is named.
    installAccessibleElements();
    // Made back to front, so that each element lies in front of those made before it.
    for (const ElementDesign &design : roster | std::views::reverse) {
        QWidget *widget = createElement(design, pictures);
        widget->setObjectName(QString::fromUtf8(elementName(design.element)));
        setAccessibleText(widget, design);
        widget->setVisible(design.shownAtStart);
        m_elements[static_cast<std::size_t>(design.element)] = widget;
    }

    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(element(tabOrder[i - 1]), element(tabOrder[i]));

    // A move to another screen reaches the widgets as an event; a change of
    // scale on the same screen only as the screen's signal.
    for (QScreen *screen : QGuiApplication::screens())
        watchScreenScale(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &MainWindow::watchScreenScale);
}

void MainWindow::watchScreenScale(QScreen *screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
        matchDevicePixelRatio();
        update();
    });
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        matchDevicePixelRatio(); // before the window is drawn again on its new screen
    return QWidget::event(event);
}

void MainWindow::matchDevicePixelRatio()
{
    // The background and the button faces are checked each time they are drawn.
    for (QWidget *widget : m_elements)
        if (auto *picture = qobject_cast<FirstShowPicture *>(widget))
            picture->matchDevicePixelRatio();
}

QWidget *MainWindow::createElement(const ElementDesign &design, PictureLibrary &pictures)
{
    switch (design.kind) {
    case Kind::Button: {
        auto *button = new PictureButton(QString::fromUtf8(design.caption), pictures.image(design.picture),
                                         toColour(design.colour), this);
        button->setGeometry(design.x, design.y, design.width, design.height);
        button->setFont(toFont(design.font));
        button->setFocusPolicy(Qt::StrongFocus);
        // Enter clicks the focused button, as Space does; no button is the default.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::NumberBox:
        return numberBoxElement(design, this);
    case Kind::Picture:
        return pictureElement(design, pictures, this);
    }
    return nullptr;
}

QWidget *MainWindow::element(Element element) const
{
    return m_elements[static_cast<std::size_t>(element)];
}

void MainWindow::onClick(Element button, std::function<void()> operation)
{
    connect(static_cast<QAbstractButton *>(element(button)), &QAbstractButton::clicked, this,
            [this, button, operation = std::move(operation)] {
                operation();
                reportClick(*this, button);
            });
}

QLabel *MainWindow::numberBox(Element element) const
{
    return static_cast<QLabel *>(this->element(element));
}

void MainWindow::setShown(Element picture, bool shown)
{
    element(picture)->setVisible(shown);
}

void MainWindow::setText(Element numberBox, const std::string &text)
{
    this->numberBox(numberBox)->setText(QString::fromStdString(text));
}

std::string MainWindow::text(Element numberBox) const
{
    return this->numberBox(numberBox)->text().toStdString();
}

void MainWindow::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || m_background.devicePixelRatio() != ratio)
        m_background = scaledPicture(m_backgroundImage, m_backgroundImage.size(), ratio);
    QPainter painter(this);
    painter.fillRect(rect(), toColour(windowDesign.background));
    painter.drawPixmap(0, 0, m_background);
}

} // namespace kolvaro
