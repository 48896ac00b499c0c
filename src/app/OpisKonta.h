#pragma once

#include "app/RysujKonto.h"

#include <QString>

// The item's lines in reading order, joined by "; ", with the warnings that the drawing
// shows in colour named in words: what assistive technology reads out for the item.
QString OpisKonta(const TPozycjaKonta &pozycja);
