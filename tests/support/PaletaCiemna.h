#pragma once

#include <QPalette>

// A dark desktop palette, as dark Fusion themes set it.
inline QPalette PaletaCiemna()
{
    QPalette p;
    const QColor okno(53, 53, 53), baza(35, 35, 35), tekst(230, 230, 230), nieczynny(127, 127, 127);
    p.setColor(QPalette::Window, okno);
    p.setColor(QPalette::WindowText, tekst);
    p.setColor(QPalette::Base, baza);
    p.setColor(QPalette::AlternateBase, okno);
    p.setColor(QPalette::ToolTipBase, baza);
    p.setColor(QPalette::ToolTipText, tekst);
    p.setColor(QPalette::Text, tekst);
    p.setColor(QPalette::Button, okno);
    p.setColor(QPalette::ButtonText, tekst);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, nieczynny);
    for (auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rola, nieczynny);
    return p;
}
