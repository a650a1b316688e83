// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace {

// With y pointing down, a positive angle turns clockwise on the screen.
QPointF rotated(const QPointF &v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

// A factor above 1 lightens, with each channel capped at full. The alpha of `c` is not carried
// over: the result is opaque.
QColor shaded(const QColor &c, double factor)
{
    auto channel = [factor](float v) { return static_cast<float>(std::min(1.0, v * factor)); };
    return QColor::fromRgbF(channel(c.redF()), channel(c.greenF()), channel(c.blueF()));
}

// A vector of no length gives straight down, so a hand placed exactly on its elbow still has a
// direction.
QPointF unit(const QPointF &v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, 1);
}

} // namespace

void drawHand(QPainter &p, const QPointF &at, const QPointF &pointing, double scale, const QColor &skin)
{
    // A mitten a little longer than wide, pointing along the forearm, with a
    // soft edge so it stays readable over skin and clothes.
    const QPointF d = unit(pointing);
    p.save();
    // The ellipse is centred a little beyond `at`. Its long axis lies along x, and the rotation,
    // which QPainter takes in degrees, turns that axis to the pointing direction.
    p.translate(at + d * (1.5 * scale));
    p.rotate(std::atan2(d.y(), d.x()) * 180.0 / M_PI);
    p.setPen(QPen(shaded(skin, 0.72), 1.2 * scale));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 0), 8.4 * scale, 6.8 * scale);
    p.restore();
}

// `facing` acts as a sign, 1 or -1, so a positive lean tips the body toward the side it faces,
// whichever that is.
QPointF Figure::up() const
{
    return rotated(QPointF(0, -1), lean * facing);
}

// For an upright figure this is (1, 0) times `facing`, the direction it looks in; it turns with
// the lean.
QPointF Figure::side() const
{
    const QPointF u = up();
    return QPointF(-u.y(), u.x()) * facing;
}

QPointF Figure::neck() const
{
    return hip + up() * (92.0 * scale);
}

// The leading shoulder is on the side faced, the other opposite. The joint lies 8 units inside the
// torso's edge: with `shoulders` at 30 it is 22 from the middle line.
QPointF Figure::shoulder(bool leading) const
{
    return neck() + side() * ((leading ? 1 : -1) * (shoulders - 8) * scale) - up() * (11.0 * scale);
}

// The tilt is added to the lean, as it turns a vector that already leans.
QPointF Figure::head() const
{
    return neck() + rotated(up(), headTilt * facing) * (31.0 * scale);
}

QPointF Figure::mouth() const
{
    // The offsets are given for an upright head looking right: multiplying x by `facing` mirrors
    // them, then the turn follows lean and tilt. lips() and ear() work the same way.
    const QTransform t = QTransform().rotateRadians((lean + headTilt) * facing);
    return head() + t.map(QPointF(14.0 * facing, 11.0)) * scale;
}

QPointF Figure::lips() const
{
    const QTransform t = QTransform().rotateRadians((lean + headTilt) * facing);
    return head() + t.map(QPointF(18.0 * facing, 12.0)) * scale;
}

QPointF Figure::ear() const
{
    const QTransform t = QTransform().rotateRadians((lean + headTilt) * facing);
    return head() + t.map(QPointF(-5.0 * facing, 2.0)) * scale;
}

void Figure::drawArm(QPainter &p, const Arm &arm, bool behind) const
{
    if (!arm.shown)
        return;
    const double s = scale;
    const QPointF from = shoulder(arm.leading);
    const QColor skinColour = behind ? shaded(skin, 0.86) : skin;
    const QColor sleeveColour = behind ? shaded(shirt, 0.8) : shirt;

    // The bare arm starts halfway to the elbow, under the sleeve. The sleeve is painted last and
    // covers 0.62 of that stretch, so the start never shows.
    QPainterPath forearm(from + (arm.elbow - from) * 0.5);
    forearm.lineTo(arm.elbow);
    forearm.lineTo(arm.hand);
    const QPen armPen(skinColour, 11.5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(forearm, armPen);
    drawHand(p, arm.hand, arm.hand - arm.elbow, s, skinColour);
    // Join the wrist smoothly over the outline of the hand.
    const QPointF along = unit(arm.hand - arm.elbow);
    // The hand's outline crosses the arm about 6.9 units before `hand` (8.4 less the shift of
    // 1.5). This strip runs from 9 to 3 units before it and so covers the crossing; at 10 units
    // wide it stays within the 11.5 of the arm.
    QPainterPath wrist(arm.hand - along * (9.0 * s));
    wrist.lineTo(arm.hand - along * (3.0 * s));
    p.strokePath(wrist, QPen(skinColour, 10.0 * s, Qt::SolidLine, Qt::FlatCap));

    QPainterPath sleeve(from);
    sleeve.lineTo(from + (arm.elbow - from) * 0.62);
    p.strokePath(sleeve, QPen(sleeveColour, 18.0 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Figure::drawBody(QPainter &p) const
{
    const double s = scale;
    // side() already contains `facing`, so the second factor cancels it. The torso is therefore
    // lit from the left of the screen for figures facing either way.
    const QPointF u = up(), r = side() * facing; // r points to screen right
    const QPointF n = neck();
    const QPointF hipL = hip - r * (27.0 * s), hipR = hip + r * (27.0 * s);
    const QPointF shL = n - r * (shoulders * s) - u * (10.0 * s);
    const QPointF shR = n + r * (shoulders * s) - u * (10.0 * s);
    const QTransform headTurn = QTransform().rotateRadians((lean + headTilt) * facing);
    const QPointF h = head();
    // Turns a point in the head's own frame, x toward the side faced and y down, into a point of
    // the picture.
    auto at = [&](double x, double y) { return h + headTurn.map(QPointF(x * facing, y)) * s; };

    // Long hair falls behind the shoulders.
    if (longHair) {
        // Painted before the torso, which then covers the part that hangs behind the shoulders.
        QPainterPath crown;
        crown.addEllipse(at(-3, -1), 27 * s, 28 * s);
        QPainterPath fall;
        fall.moveTo(at(-27, 0));
        fall.cubicTo(at(-32, 30), at(-26, 50), at(-10, 52));
        fall.lineTo(at(8, 44));
        fall.lineTo(at(14, 10));
        fall.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(shaded(hair, 0.82));
        p.drawPath(crown.united(fall));
    }

    // Torso, lit from the upper left.
    QPainterPath torso(hipL);
    torso.quadTo(hipL + u * (48.0 * s) - r * (7.0 * s), shL - u * (10.0 * s));
    torso.quadTo(shL + u * (8.0 * s), shL + r * (14.0 * s) + u * (8.0 * s));
    torso.lineTo(n - r * (8.0 * s));
    torso.lineTo(n + r * (8.0 * s));
    torso.lineTo(shR - r * (14.0 * s) + u * (8.0 * s));
    torso.quadTo(shR + u * (8.0 * s), shR - u * (10.0 * s));
    torso.quadTo(hipR + u * (48.0 * s) + r * (7.0 * s), hipR);
    torso.closeSubpath();
    QLinearGradient body(shL, shR);
    body.setColorAt(0, shaded(shirt, 1.12));
    body.setColorAt(1, shaded(shirt, 0.82));
    // Holds for every shape filled below; the strokes bring a pen of their own. Pen and brush are
    // not restored, so the caller gets the painter back changed.
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(torso);

    // Neck and neckline.
    QPainterPath neckPath;
    neckPath.moveTo(n - r * (7.0 * s) - u * (2.0 * s));
    // These two corners lie inside the head, which is painted next and hides the upper end of the
    // neck.
    neckPath.lineTo(at(-7, 14));
    neckPath.lineTo(at(7, 14));
    neckPath.lineTo(n + r * (7.0 * s) - u * (2.0 * s));
    neckPath.lineTo(n - u * (9.0 * s));
    neckPath.closeSubpath();
    p.setBrush(shaded(skin, 0.88));
    p.drawPath(neckPath);

    // Head with a soft cheek light.
    QRadialGradient face(at(6, -6), 30 * s);
    face.setColorAt(0, shaded(skin, 1.06));
    face.setColorAt(1, shaded(skin, 0.9));
    p.setBrush(face);
    p.drawEllipse(h, 22.0 * s, 24.0 * s);
    // A hint of a nose on the profile side.
    p.drawEllipse(at(20.5, 3), 3.6 * s, 4.2 * s);

    // Hair on top.
    QPainterPath skull;
    // A little larger than the head, so the hair stands out around it. The polygon's outer corners
    // lie beyond this ellipse, so only its lower edge cuts, and that edge is the hairline.
    skull.addEllipse(at(-1, -2), 24.5 * s, 26 * s);
    QPolygonF cap;
    if (longHair) {
        for (const QPointF &q : {QPointF(-40, 24), QPointF(-16, 22), QPointF(-9, 2), QPointF(2, -9), QPointF(16, -12),
                                 QPointF(26, -4), QPointF(40, -6), QPointF(40, -44), QPointF(-40, -44)})
            cap << at(q.x(), q.y());
    } else {
        for (const QPointF &q : {QPointF(-40, 14), QPointF(-13, 12), QPointF(-7, -4), QPointF(6, -10), QPointF(20, -8),
                                 QPointF(40, -14), QPointF(40, -44), QPointF(-40, -44)})
            cap << at(q.x(), q.y());
    }
    QPainterPath capPath;
    capPath.addPolygon(cap);
    QLinearGradient hairLight(at(0, -28), at(0, 10));
    hairLight.setColorAt(0, shaded(hair, 1.25));
    hairLight.setColorAt(1, hair);
    p.setBrush(hairLight);
    p.drawPath(skull.intersected(capPath));

    // Short hair always leaves the ear in view; `showEar` matters for long hair only.
    if (!longHair || showEar) {
        p.setBrush(shaded(skin, 0.92));
        p.drawEllipse(ear(), 4.5 * s, 5.5 * s);
    }

    // Face.
    p.setBrush(QColor(236, 120, 120, 90));
    p.drawEllipse(at(9, 9), 5.5 * s, 4 * s);
    const QColor ink(60, 30, 24);
    if (eyesClosed) {
        QPainterPath lid(at(6, -1));
        lid.quadTo(at(10, 3), at(14, -1));
        p.strokePath(lid, QPen(ink, 1.8 * s, Qt::SolidLine, Qt::RoundCap));
    } else {
        p.setBrush(ink);
        p.drawEllipse(at(10, -1), 2.3 * s, 3.0 * s);
    }
    if (pucker) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 72, 80));
        // Drawn at lips(), further forward than the smile, so whoever places something at that
        // point meets the painted mouth.
        p.drawEllipse(lips(), 3.4 * s, 3.0 * s);
    } else {
        QPainterPath smile(at(9, 12));
        smile.quadTo(at(13, 16), at(17, 11));
        p.strokePath(smile, QPen(QColor(150, 60, 50), 1.7 * s, Qt::SolidLine, Qt::RoundCap));
    }
}

// The order gives the depth: the body covers the back arm, and the front arm lies over the body.
void Figure::draw(QPainter &p) const
{
    drawArm(p, back, true);
    drawBody(p);
    drawArm(p, front, false);
}

void drawHeart(QPainter &p, const QPointF &c, double size, const QColor &colour)
{
    // Starts at the lower tip and runs up the left side, through the notch and down the right side
    // back to the tip. `c` is the middle of the width, with the tip 0.35 of `size` below it and
    // the notch 0.25 above.
    QPainterPath heart(c + QPointF(0, size * 0.35));
    heart.cubicTo(c + QPointF(-size * 0.1, size * 0.25), c + QPointF(-size * 0.55, -size * 0.05),
                  c + QPointF(-size * 0.5, -size * 0.25));
    heart.cubicTo(c + QPointF(-size * 0.45, -size * 0.55), c + QPointF(-size * 0.05, -size * 0.55),
                  c + QPointF(0, -size * 0.25));
    heart.cubicTo(c + QPointF(size * 0.05, -size * 0.55), c + QPointF(size * 0.45, -size * 0.55),
                  c + QPointF(size * 0.5, -size * 0.25));
    heart.cubicTo(c + QPointF(size * 0.55, -size * 0.05), c + QPointF(size * 0.1, size * 0.25),
                  c + QPointF(0, size * 0.35));
    QLinearGradient g(c - QPointF(size * 0.3, size * 0.5), c + QPointF(size * 0.3, size * 0.4));
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(heart);
}
