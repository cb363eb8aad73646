// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "pathdata.h"

#include "valuesyntax.h"

#include <QPainterPath>

#include <cctype>
#include <cmath>
#include <utility>

namespace {

constexpr double PI = 3.14159265358979323846;

bool isFlagIndex(char command, int index)
{
    return (command == 'A' || command == 'a') && (index == 3 || index == 4);
}

double angleBetween(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// The elliptical arc from (x1, y1) as cubic curves, by the endpoint-to-centre
// conversion of the SVG implementation notes, split into quarter turns at most
// so that each cubic stays close to the ellipse.
void appendArc(QPainterPath &path, double x1, double y1, double rx, double ry, double rotation,
               bool largeArc, bool sweep, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(x2, y2);
        return;
    }
    const double phi = rotation * PI / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (x1 - x2) / 2;
    const double dy = (y1 - y2) / 2;
    const double x1p = cosPhi * dx + sinPhi * dy;
    const double y1p = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double denominator = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    double coefficient = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
    if (largeArc == sweep)
        coefficient = -coefficient;
    const double cxp = coefficient * rx * y1p / ry;
    const double cyp = -coefficient * ry * x1p / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;
    const double theta1 = angleBetween(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    double delta =
        angleBetween((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    if (!sweep && delta > 0)
        delta -= 2 * PI;
    else if (sweep && delta < 0)
        delta += 2 * PI;

    const int segments = std::max(1, int(std::ceil(std::fabs(delta) / (PI / 2) - 1e-9)));
    const double step = delta / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const auto map = [&](double ux, double uy) {
        return QPointF(cx + rx * cosPhi * ux - ry * sinPhi * uy,
                       cy + rx * sinPhi * ux + ry * cosPhi * uy);
    };
    double angle = theta1;
    for (int i = 0; i < segments; ++i) {
        const double next = angle + step;
        const double c0 = std::cos(angle), s0 = std::sin(angle);
        const double c1 = std::cos(next), s1 = std::sin(next);
        const QPointF end = i == segments - 1 ? QPointF(x2, y2) : map(c1, s1);
        path.cubicTo(map(c0 - k * s0, s0 + k * c0), map(c1 + k * s1, s1 - k * c1), end);
        angle = next;
    }
}

} // namespace

PathData::PathData(std::string commands, std::vector<double> arguments)
    : m_commands(std::move(commands)), m_arguments(std::move(arguments))
{ }

int PathData::argumentCount(char command)
{
    switch (command) {
    case 'Z':
    case 'z':
        return 0;
    case 'H':
    case 'h':
    case 'V':
    case 'v':
        return 1;
    case 'M':
    case 'm':
    case 'L':
    case 'l':
    case 'T':
    case 't':
        return 2;
    case 'S':
    case 's':
    case 'Q':
    case 'q':
        return 4;
    case 'C':
    case 'c':
        return 6;
    case 'A':
    case 'a':
        return 7;
    default:
        return -1;
    }
}

bool PathData::parse(QStringView text, PathData &path)
{
    path = PathData();
    std::string commands;
    std::vector<double> arguments;
    int pos = 0;
    char previous = 0;
    ValueSyntax::skipSpace(text, pos);
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        char command = 0;
        if (c.unicode() < 128 && argumentCount(char(c.unicode())) >= 0) {
            command = char(c.unicode());
            ++pos;
        } else if (ValueSyntax::startsNumber(c) && previous && previous != 'Z' && previous != 'z') {
            // Numbers after a command repeat it; after a moveto they are linetos.
            command = previous == 'M' ? 'L' : previous == 'm' ? 'l' : previous;
        } else {
            return false;
        }
        if (commands.empty() && command != 'M' && command != 'm')
            return false;
        const int count = argumentCount(command);
        if (int(arguments.size()) + count > ValueSyntax::MaximumListEntries)
            return false;
        ValueSyntax::skipSpace(text, pos);
        for (int i = 0; i < count; ++i) {
            double value = 0;
            if (isFlagIndex(command, i)) {
                if (pos >= text.size()
                    || (text.at(pos) != QLatin1Char('0') && text.at(pos) != QLatin1Char('1')))
                    return false;
                value = text.at(pos) == QLatin1Char('1') ? 1 : 0;
                ++pos;
            } else if (!ValueSyntax::readNumber(text, pos, value)) {
                return false;
            }
            arguments.push_back(value);
            const bool comma = ValueSyntax::skipSeparator(text, pos);
            // A comma separates numbers only, never a number from a command.
            if (comma && (pos >= text.size() || !ValueSyntax::startsNumber(text.at(pos))))
                return false;
        }
        commands.push_back(command);
        previous = command;
    }
    path = PathData(std::move(commands), std::move(arguments));
    return true;
}

PathData PathData::toAbsolute() const
{
    std::string commands = m_commands;
    std::vector<double> arguments = m_arguments;
    double x = 0, y = 0, startX = 0, startY = 0;
    size_t at = 0;
    for (char &command : commands) {
        const int count = argumentCount(command);
        double *a = arguments.data() + at;
        at += size_t(count);
        const bool relative = std::islower(static_cast<unsigned char>(command));
        command = char(std::toupper(static_cast<unsigned char>(command)));
        if (relative) {
            switch (command) {
            case 'H':
                a[0] += x;
                break;
            case 'V':
                a[0] += y;
                break;
            case 'A':
                a[5] += x;
                a[6] += y;
                break;
            default:
                for (int i = 0; i + 1 < count; i += 2) {
                    a[i] += x;
                    a[i + 1] += y;
                }
            }
        }
        switch (command) {
        case 'Z':
            x = startX;
            y = startY;
            break;
        case 'H':
            x = a[0];
            break;
        case 'V':
            y = a[0];
            break;
        case 'M':
            x = startX = a[0];
            y = startY = a[1];
            break;
        default:
            x = a[count - 2];
            y = a[count - 1];
        }
    }
    return PathData(std::move(commands), std::move(arguments));
}

QString PathData::toString() const
{
    QString text;
    size_t at = 0;
    for (size_t s = 0; s < m_commands.size(); ++s) {
        const char command = m_commands[s];
        if (s > 0)
            text += QLatin1Char(' ');
        text += QLatin1Char(command);
        const int count = argumentCount(command);
        for (int i = 0; i < count; ++i) {
            text += i == 0 ? QLatin1Char(' ') : QLatin1Char(',');
            const double value = m_arguments[at + size_t(i)];
            if (isFlagIndex(command, i))
                text += value != 0 ? QLatin1Char('1') : QLatin1Char('0');
            else
                ValueSyntax::appendNumber(text, value);
        }
        at += size_t(count);
    }
    return text;
}

QPainterPath PathData::toPainterPath() const
{
    const PathData absolute = toAbsolute();
    QPainterPath path;
    double x = 0, y = 0, startX = 0, startY = 0;
    // The last control points, for the reflections of S and T.
    double cubicX = 0, cubicY = 0, quadX = 0, quadY = 0;
    char previous = 0;
    bool open = false;
    size_t at = 0;
    for (const char command : absolute.m_commands) {
        const double *a = absolute.m_arguments.data() + at;
        at += size_t(argumentCount(command));
        if (command != 'M' && !open) {
            // Drawing after a closepath starts where the closed subpath began.
            path.moveTo(startX, startY);
            open = true;
        }
        double nextCubicX = 0, nextCubicY = 0, nextQuadX = 0, nextQuadY = 0;
        bool cubic = false, quad = false;
        switch (command) {
        case 'M':
            path.moveTo(a[0], a[1]);
            x = startX = a[0];
            y = startY = a[1];
            open = true;
            break;
        case 'Z':
            path.closeSubpath();
            x = startX;
            y = startY;
            open = false;
            break;
        case 'L':
            path.lineTo(a[0], a[1]);
            x = a[0];
            y = a[1];
            break;
        case 'H':
            path.lineTo(a[0], y);
            x = a[0];
            break;
        case 'V':
            path.lineTo(x, a[0]);
            y = a[0];
            break;
        case 'C':
            path.cubicTo(a[0], a[1], a[2], a[3], a[4], a[5]);
            nextCubicX = a[2];
            nextCubicY = a[3];
            cubic = true;
            x = a[4];
            y = a[5];
            break;
        case 'S': {
            const bool reflect = previous == 'C' || previous == 'S';
            const double c1x = reflect ? 2 * x - cubicX : x;
            const double c1y = reflect ? 2 * y - cubicY : y;
            path.cubicTo(c1x, c1y, a[0], a[1], a[2], a[3]);
            nextCubicX = a[0];
            nextCubicY = a[1];
            cubic = true;
            x = a[2];
            y = a[3];
            break;
        }
        case 'Q':
            path.quadTo(a[0], a[1], a[2], a[3]);
            nextQuadX = a[0];
            nextQuadY = a[1];
            quad = true;
            x = a[2];
            y = a[3];
            break;
        case 'T': {
            const bool reflect = previous == 'Q' || previous == 'T';
            const double cx = reflect ? 2 * x - quadX : x;
            const double cy = reflect ? 2 * y - quadY : y;
            path.quadTo(cx, cy, a[0], a[1]);
            nextQuadX = cx;
            nextQuadY = cy;
            quad = true;
            x = a[0];
            y = a[1];
            break;
        }
        case 'A':
            appendArc(path, x, y, a[0], a[1], a[2], a[3] != 0, a[4] != 0, a[5], a[6]);
            x = a[5];
            y = a[6];
            break;
        default:
            break;
        }
        if (cubic) {
            cubicX = nextCubicX;
            cubicY = nextCubicY;
        }
        if (quad) {
            quadX = nextQuadX;
            quadY = nextQuadY;
        }
        previous = command;
    }
    return path;
}
