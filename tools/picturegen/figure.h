// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// A stylised person seen from the hips up, turned toward one side.
struct Figure
{
    struct Arm
    {
        QPointF elbow;
        QPointF hand;
        bool leading = true; // from the shoulder on the side the figure faces
        bool shown = true;
    };

    QPointF hip;
    double scale = 1.0;
    int facing = 1;        // +1 looks to the right, -1 to the left
    double lean = 0.0;     // radians toward the facing side
    double headTilt = 0.0; // extra, radians toward the facing side
    bool longHair = false;
    bool eyesClosed = false;
    bool showEar = false;
    bool pucker = false; // lips pursed for a kiss
    double shoulders = 34.0; // half width at scale 1
    QColor skin, hair, shirt;
    Arm front, back; // the front arm is drawn over the body

    QPointF up() const;
    QPointF side() const; // unit vector toward the facing side
    QPointF neck() const;
    QPointF shoulder(bool leading) const;
    QPointF head() const;
    QPointF mouth() const;
    QPointF lips() const; // front of the mouth, where a kiss lands
    QPointF ear() const;
    double headRadius() const { return 23.0 * scale; }

    void drawArm(QPainter &p, const Arm &arm, bool behind) const;
    void drawBody(QPainter &p) const;
    void draw(QPainter &p) const;
};

// A hand at the end of a forearm pointing along `pointing`.
void drawHand(QPainter &p, const QPointF &at, const QPointF &pointing, double scale, const QColor &skin);

void drawHeart(QPainter &p, const QPointF &centre, double size, const QColor &colour);
