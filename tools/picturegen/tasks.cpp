// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks.h"

#include "figure.h"
#include "lettering.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Paints one captioned scene with two figures for a given task number. picture finds the number in
// its table, lays down the backdrop, runs that row's scene function clipped to the area above the
// band, and draws the caption last. Scene functions take the two stock figures, change their pose,
// work out the arms from the final pose and then paint from back to front. Scene coordinates are
// fixed pixels; only the backdrop and the caption follow the image size.
constexpr double Band = 40.0; // caption band height
const QColor Heart(214, 52, 78);

Figure player(double x)
{
    Figure f;
    f.hip = QPointF(x, 232);
    f.scale = 1.12;
    f.facing = 1;
    f.skin = QColor(222, 166, 124);
    f.hair = QColor(62, 38, 26);
    f.shirt = QColor(42, 112, 128);
    // The arms are stored as finished points, worked out from the shoulders as they stand here.
    // Position, scale and facing must therefore be set first, and a scene that moves the figure
    // afterwards has to set the arms it draws again.
    f.front = {f.shoulder(true) + QPointF(6, 40), f.shoulder(true) + QPointF(14, 76)};
    f.back = {f.shoulder(false) + QPointF(4, 40), f.shoulder(false) + QPointF(10, 76), false};
    return f;
}

Figure partner(double x)
{
    Figure f;
    f.hip = QPointF(x, 236);
    f.scale = 1.04;
    f.facing = -1;
    f.longHair = true;
    f.shoulders = 30;
    f.skin = QColor(240, 194, 158);
    f.hair = QColor(150, 60, 30);
    f.shirt = QColor(196, 70, 60);
    // Mirror image of the player's arms: the x offsets are negative because this figure faces
    // left.
    f.front = {f.shoulder(true) + QPointF(-6, 40), f.shoulder(true) + QPointF(-14, 74)};
    f.back = {f.shoulder(false) + QPointF(-4, 40), f.shoulder(false) + QPointF(-10, 74), false};
    return f;
}

void backdrop(QPainter &p, QSize size, const QColor &top, const QColor &bottom, QPointF glow)
{
    // The gradient reaches its bottom colour where the caption band starts. In an image 240 high
    // that is y = 200, and the rows below simply keep the last colour.
    QLinearGradient sky(0, 0, 0, size.height() - Band);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, size.width(), size.height()), sky);
    // The glow fades to full transparency 120 pixels from its centre, so filling the whole image
    // leaves everything farther out untouched.
    QRadialGradient light(glow, 120);
    light.setColorAt(0, QColor(255, 246, 220, 200));
    light.setColorAt(1, QColor(255, 246, 220, 0));
    p.fillRect(QRectF(0, 0, size.width(), size.height()), light);
    // Soft round shapes in the distance, like lights at an evening party.
    p.setPen(Qt::NoPen);
    const QPointF bokeh[] = {{30, 40}, {70, 120}, {318, 52}, {340, 140}, {250, 24}, {110, 20}};
    // The remainder cycles through three looks: opacity 34, 42, 50 with radius 9, 14, 19. Larger
    // discs are also the more visible ones.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 255, 255, 34 + 8 * (i % 3)));
        p.drawEllipse(bokeh[i], 9 + 5 * (i % 3), 9 + 5 * (i % 3));
    }
}

void caption(QPainter &p, QSize size, const QString &text)
{
    const QRectF band(0, size.height() - Band, size.width(), Band);
    QLinearGradient wood(band.topLeft(), band.bottomLeft());
    wood.setColorAt(0, QColor(96, 48, 22));
    wood.setColorAt(1, QColor(58, 26, 10));
    p.fillRect(band, wood);
    p.fillRect(QRectF(0, band.top(), size.width(), 2), QColor(224, 160, 90));
    const QFont font = Lettering::font(QStringLiteral("P052"), QStringLiteral("Bold"), 22);
    QPainterPath words;
    // The text is laid out at the origin first because its ink size is known only afterwards. It
    // is then centred by its ink, so accents and descenders count towards the height.
    words.addText(0, 0, font, text);
    const QRectF ink = words.boundingRect();
    words.translate(band.center().x() - ink.center().x(), band.center().y() - ink.center().y() + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 12, 4));
    // The dark copy goes down first, shifted by 1.2 pixels, so that the light letters on top seem
    // to stand out from the wood.
    p.drawPath(words.translated(1.2, 1.2));
    p.setBrush(QColor(255, 232, 190));
    p.drawPath(words);
    // The hearts sit 18 pixels beyond either end of the ink, measured to their anchor points.
    // Words 160 wide give a gap of 98 from the middle of the band.
    const double gap = ink.width() / 2 + 18;
    drawHeart(p, QPointF(band.center().x() - gap, band.center().y()), 14, QColor(232, 110, 90));
    drawHeart(p, QPointF(band.center().x() + gap, band.center().y()), 14, QColor(232, 110, 90));
}

void sparkle(QPainter &p, const QPointF &c, double size, const QColor &colour)
{
    QPainterPath star(c + QPointF(0, -size));
    // All four curves use the centre as control point, which pulls the sides inward into a star.
    // With size 8 the middle of a side lies at (2, -2) from the centre, where a straight side
    // would pass through (4, -4).
    star.quadTo(c, c + QPointF(size, 0));
    star.quadTo(c, c + QPointF(0, size));
    star.quadTo(c, c + QPointF(-size, 0));
    star.quadTo(c, c + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

void kiss(QPainter &p)
{
    // Face to face, eyes closed, lips meeting under a heart.
    Figure a = player(128);
    a.lean = 0.12;
    a.headTilt = 0.1;
    a.eyesClosed = true;
    a.pucker = true;
    Figure b = partner(236);
    b.lean = 0.1;
    b.headTilt = -0.12;
    b.eyesClosed = true;
    b.pucker = true;
    // Shifts the partner by the distance between the two pairs of lips, plus 6 pixels to the
    // right. With lips at (160, 100) and (200, 108) the hip moves by (-34, -8). Lean and head tilt
    // must be final before this, and the arms below must come after it, since they aim at the
    // moved hip.
    b.hip += a.lips() - b.lips() + QPointF(6.0, 0);
    // His arm round her waist, her hand resting on his shoulder.
    a.front = {a.shoulder(true) + QPointF(8, 46), b.hip + QPointF(20, -46)};
    b.front = {b.shoulder(true) + QPointF(-14, 44), a.shoulder(true) + QPointF(-2, 4)};
    b.back.shown = false;
    a.back.shown = false;
    // The partner is painted first so the player overlaps her. Both arms follow once the bodies
    // are done, otherwise a body would cover the arm that reaches across it.
    b.drawBody(p);
    a.drawBody(p);
    b.drawArm(p, b.front, false);
    a.drawArm(p, a.front, false);
    // The hearts hang from the midpoint between the lips, so they follow the couple if the poses
    // are changed.
    const QPointF meet = (a.lips() + b.lips()) / 2;
    drawHeart(p, meet + QPointF(0, -50), 30, Heart);
    drawHeart(p, meet + QPointF(28, -76), 16, Heart.lighter(120));
    drawHeart(p, meet + QPointF(-30, -84), 12, Heart.lighter(130));
}

void hug(QPainter &p)
{
    // A close embrace: her cheek on his shoulder, his arm across her back,
    // hers round his waist; both faces stay in view.
    Figure a = player(150);
    a.scale = 1.16;
    // Scale and hips differ from the stock figures here, so both front arms are set anew below,
    // after the two hips have their final heights.
    a.hip.ry() = 222;
    a.lean = 0.06;
    a.headTilt = 0.26;
    a.eyesClosed = true;
    Figure b = partner(232);
    b.hip.ry() = 250;
    b.lean = 0.1;
    b.headTilt = 0.22;
    b.eyesClosed = true;
    a.front = {a.shoulder(true) + QPointF(12, 50), b.hip + QPointF(30, -62)};
    b.front = {b.shoulder(true) + QPointF(-26, 40), a.hip + QPointF(-22, -56)};
    // Opposite order to the kiss: the partner's body lies over the player's, then her arm, and his
    // arm goes on top of everything.
    a.drawBody(p);
    b.drawBody(p);
    b.drawArm(p, b.front, false);
    a.drawArm(p, a.front, false);
    drawHeart(p, QPointF(250, 46), 28, Heart);
    drawHeart(p, QPointF(282, 26), 14, Heart.lighter(120));
    drawHeart(p, QPointF(96, 56), 16, Heart.lighter(125));
}

void massage(QPainter &p)
{
    // The partner sits in front, eyes closed; the player stands right behind
    // and rests both hands on the partner's shoulders.
    Figure a = player(180);
    a.scale = 1.18;
    a.hip.ry() = 196;
    a.headTilt = 0.22;
    Figure b = partner(184);
    b.hip.ry() = 256;
    b.scale = 1.1;
    b.eyesClosed = true;
    b.headTilt = -0.08;
    const double spread = 27.0;
    // Both hands aim at points mirrored about the partner's neck, 27 pixels to each side and 7
    // below it. They are taken from the neck after the partner's hip and scale are set.
    const QPointF left = b.neck() + QPointF(-spread, 7), right = b.neck() + QPointF(spread, 7);
    a.back = {a.shoulder(false) + QPointF(-20, 32), left + QPointF(-2, -2), false};
    a.front = {a.shoulder(true) + QPointF(20, 32), right + QPointF(2, -2)};
    // Three layers give the depth: the standing player at the back, the whole partner over him,
    // and his arms last so that the hands lie on top of the shoulders.
    a.drawBody(p);
    b.draw(p);
    a.drawArm(p, a.back, false);
    a.drawArm(p, a.front, false);
    // Little strokes of relief beside the shoulders.
    p.setBrush(Qt::NoBrush);
    const QPen wave(QColor(170, 80, 60, 220), 2.4, Qt::SolidLine, Qt::RoundCap);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            // The side factor mirrors the strokes left and right. Going outward they sit 64, 73
            // and 82 pixels from the neck and climb from 6 below it to 2 above it, each bulging
            // away from the body.
            const QPointF c = b.neck() + QPointF(side * (64 + 9 * i), 6 - 4 * i);
            QPainterPath w(c + QPointF(-side * 3, -8));
            w.quadTo(c + QPointF(side * 4, 0), c + QPointF(-side * 3, 8));
            p.strokePath(w, wave);
        }
    }
    drawHeart(p, QPointF(96, 70), 22, Heart);
    drawHeart(p, QPointF(272, 54), 15, Heart.lighter(120));
}

void compliment(QPainter &p)
{
    Figure a = player(108);
    // The player's arm is raised towards the partner; his other arm keeps the stock position,
    // which still fits because his pose is unchanged.
    a.front = {a.shoulder(true) + QPointF(26, 28), a.shoulder(true) + QPointF(52, 12)};
    Figure b = partner(262);
    b.headTilt = -0.08;
    // Touched: her hand goes to her heart.
    b.front = {b.shoulder(true) + QPointF(-6, 46), b.neck() + QPointF(6, 30)};
    b.draw(p);
    a.draw(p);
    // Speech bubble with a heart, from the player's mouth.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(138, 20, 96, 64), 30, 30);
    // The two base points of the tail lie inside the bubble and the tip stops just short of the
    // player's mouth. Uniting the shapes before drawing gives one continuous outline; drawn
    // separately, a border line would cut across the base of the tail.
    QPainterPath tail(QPointF(156, 70));
    tail.lineTo(a.mouth() + QPointF(10, -4));
    tail.lineTo(QPointF(176, 78));
    tail.closeSubpath();
    p.setPen(QPen(QColor(150, 70, 50), 2.2));
    p.setBrush(QColor(255, 250, 240));
    p.drawPath(bubble.united(tail));
    drawHeart(p, QPointF(186, 54), 40, Heart);
    drawHeart(p, b.head() + QPointF(-4, -48), 14, Heart.lighter(125));
    const QColor gold(240, 172, 56);
    sparkle(p, b.head() + QPointF(-40, -24), 6, gold);
    sparkle(p, b.head() + QPointF(30, -34), 7, gold);
    sparkle(p, b.head() + QPointF(40, 6), 4.5, QColor(255, 250, 232));
}

void dance(QPainter &p)
{
    // He twirls her under their raised, clasped hands; her free arm swings
    // out and a ring of movement circles her.
    Figure a = player(132);
    a.lean = -0.04;
    Figure b = partner(230);
    b.lean = -0.08;
    b.headTilt = 0.16;
    // One fixed meeting point for both raised arms. Each hand is set a few pixels off it, so the
    // two overlap without coinciding.
    const QPointF hands(206, 34);
    a.front = {a.shoulder(true) + QPointF(30, -18), hands + QPointF(-4, 4)};
    b.front = {b.shoulder(true) + QPointF(-6, -36), hands + QPointF(3, 2)};
    b.back = {b.shoulder(false) + QPointF(28, 10), b.shoulder(false) + QPointF(56, -10)};
    a.back.shown = false;
    // Bodies come first, then her arms, then his, so that his hand ends up over hers and the extra
    // hand below can close the grip.
    a.drawBody(p);
    b.drawBody(p);
    b.drawArm(p, b.back, false);
    b.drawArm(p, b.front, false);
    a.drawArm(p, a.front, false);
    // His fingers wrap round hers.
    drawHand(p, hands + QPointF(-1, -2), QPointF(1, -0.3), a.scale, a.skin);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        // Both ellipses are centred on the partner's hip. The first is 116 wide at y = 168, the
        // second 96 wide and 8 pixels higher, also fainter and thinner.
        const QRectF ring(b.hip.x() - 58 + 10 * i, 168 - 8 * i, 116 - 20 * i, 22);
        QPainterPath front;
        front.arcMoveTo(ring, 200);
        // Angles run anticlockwise from three o'clock, so 200 to 340 degrees covers the lower part
        // of the ellipse. Leaving out the upper part makes the ring seem to pass behind her.
        front.arcTo(ring, 200, 140);
        p.strokePath(front, QPen(QColor(255, 250, 244, 220 - 50 * i), 3.0 - i, Qt::SolidLine, Qt::RoundCap));
    }
    // Music notes drifting up.
    const QColor ink(120, 46, 60);
    auto note = [&](QPointF at, double s) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The tilt applies to the note head alone. The stem and flag below use plain picture
        // coordinates, so the rotation has to be undone before they are drawn.
        p.save();
        p.translate(at);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), 6 * s, 4.2 * s);
        p.restore();
        p.fillRect(QRectF(at.x() + 4.2 * s, at.y() - 24 * s, 2.2 * s, 24 * s), ink);
        // The flag starts at the top right corner of the stem: 4.2 + 2.2 = 6.4 across and 24 up,
        // all times s.
        QPainterPath flag(at + QPointF(6.4 * s, -24 * s));
        flag.quadTo(at + QPointF(14 * s, -18 * s), at + QPointF(12 * s, -8 * s));
        p.strokePath(flag, QPen(ink, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    };
    note(QPointF(66, 70), 1.0);
    note(QPointF(300, 54), 1.2);
    note(QPointF(62, 150), 0.8);
    drawHeart(p, QPointF(330, 170), 16, Heart.lighter(120));
}

void whisper(QPainter &p)
{
    // The player leans to the partner's ear and shields the words with a
    // cupped hand; the partner listens, pleased.
    Figure b = partner(242);
    // Turned to face the same way as the player. The stock arms were worked out for a figure
    // facing left, so both are set again with offsets for facing right.
    b.facing = 1;
    b.headTilt = -0.06;
    b.front = {b.shoulder(true) + QPointF(8, 40), b.shoulder(true) + QPointF(16, 76)};
    b.back = {b.shoulder(false) + QPointF(2, 40), b.shoulder(false) + QPointF(8, 76), false};
    Figure a = player(132);
    a.lean = 0.26;
    a.headTilt = 0.1;
    // The offset from the head grows with the figure: at scale 1.04 it becomes about (-17.7, 4.2).
    const QPointF ear = b.head() + QPointF(-17, 4) * b.scale;
    // The hand belongs midway between mouth and ear, so the player's lean and head tilt have to be
    // set before this point is taken.
    const QPointF cup = (a.mouth() + ear) / 2 + QPointF(-1, -2);
    a.front = {a.shoulder(true) + QPointF(16, 38), cup + QPointF(-5, 13)};
    b.draw(p);
    // The ear the words go to, tucked out of the hair.
    p.setPen(QPen(b.skin.darker(125), 1.0));
    p.setBrush(b.skin);
    // Painted between the two figures: after the partner, whose hair would hide it, and before the
    // player, who may overlap it.
    p.drawEllipse(ear, 5.0, 7.0);
    a.draw(p);

    // The cupped hand: a curved palm opening toward the ear.
    const double s = a.scale;
    p.save();
    p.translate(cup);
    p.rotate(6);
    // Two curves share the same end points, forming a crescent. The outer one reaches 8.25 units
    // left of the origin and the inner one 0.75, so the palm is 7.5 thick in the middle and tapers
    // to nothing at the tips.
    QPainterPath palm(QPointF(3 * s, -15 * s));
    palm.cubicTo(QPointF(-12 * s, -13 * s), QPointF(-12 * s, 13 * s), QPointF(3 * s, 15 * s));
    palm.cubicTo(QPointF(-2 * s, 8 * s), QPointF(-2 * s, -8 * s), QPointF(3 * s, -15 * s));
    p.setPen(QPen(a.skin.darker(140), 1.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(a.skin);
    p.drawPath(palm);
    p.restore();

    // Soft waves into the ear and a few sparkles rising from the words.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        // The second wave sits 5 pixels farther right and is 14 high instead of 10, so the sound
        // seems to spread on its way to the ear.
        const QPointF c = (cup + ear) / 2 + QPointF(1 + 5 * i, -1);
        QPainterPath arc(c + QPointF(-2, -5 - 2 * i));
        arc.quadTo(c + QPointF(3, 0), c + QPointF(-2, 5 + 2 * i));
        p.strokePath(arc, QPen(QColor(170, 70, 80, 230), 1.8, Qt::SolidLine, Qt::RoundCap));
    }
    const QColor gold(240, 172, 56);
    sparkle(p, cup + QPointF(2, -30), 7, gold);
    sparkle(p, cup + QPointF(24, -48), 5, QColor(255, 250, 232));
    sparkle(p, cup + QPointF(-20, -48), 4.5, gold);
    drawHeart(p, cup + QPointF(6, -62), 18, Heart);
    drawHeart(p, b.head() + QPointF(54, -30), 16, Heart.lighter(115));
}

void holdHands(QPainter &p)
{
    // Hand in hand in the middle of the picture, a small heart above.
    Figure a = player(134);
    Figure b = partner(236);
    // Shared grip point; the two hands end 7 pixels to either side of it.
    const QPointF hands(185, 180);
    a.front = {a.shoulder(true) + QPointF(10, 38), hands + QPointF(-7, 0)};
    b.front = {b.shoulder(true) + QPointF(-10, 36), hands + QPointF(7, -2)};
    b.draw(p);
    a.draw(p);
    // His fingers close over hers.
    drawHand(p, hands + QPointF(1, -1), QPointF(1, 0.15), a.scale * 1.1, a.skin);
    drawHeart(p, hands + QPointF(0, -28), 20, Heart);
    drawHeart(p, QPointF(184, 56), 30, Heart.lighter(110));
    drawHeart(p, QPointF(156, 30), 14, Heart.lighter(125));
    drawHeart(p, QPointF(214, 24), 16, Heart.lighter(120));
}

} // namespace

namespace Tasks {

QImage picture(int number, QSize size)
{
    struct Task
    {
        int number;
        // Kept as UTF-8 bytes and decoded with fromUtf8 when drawn, so the source file has to stay
        // in UTF-8 for the accents to survive.
        const char *caption;
        void (*draw)(QPainter &);
        QColor top, bottom;
    };
    const Task tasks[] = {
        {7, "Dej polibek", kiss, QColor(252, 222, 206), QColor(240, 160, 150)},
        {14, "Obejmi partnera", hug, QColor(253, 230, 196), QColor(242, 170, 120)},
        {21, "Masáž ramen", massage, QColor(250, 232, 206), QColor(226, 170, 130)},
        {28, "Řekni kompliment", compliment, QColor(252, 226, 214), QColor(236, 150, 150)},
        {35, "Zatanči si s partnerem", dance, QColor(246, 220, 226), QColor(214, 150, 176)},
        {42, "Pošeptej něco hezkého", whisper, QColor(253, 236, 196), QColor(236, 186, 120)},
        {49, "Drž partnera za ruku", holdHands, QColor(252, 228, 200), QColor(238, 150, 120)},
    };
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Task &task : tasks) {
        if (task.number != number)
            continue;
        backdrop(p, size, task.top, task.bottom, QPointF(size.width() / 2.0, 90));
        // Saving and restoring confines the clip, and whatever pen or brush the scene leaves
        // behind. With the clip still active the caption would not show, because it lies wholly in
        // the excluded band.
        p.save();
        p.setClipRect(QRectF(0, 0, size.width(), size.height() - Band));
        task.draw(p);
        p.restore();
        caption(p, size, QString::fromUtf8(task.caption));
    }
    return image;
}

} // namespace Tasks
