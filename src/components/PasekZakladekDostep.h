#pragma once

// Lets assistive technology read TPasekZakladek as it reads Qt's tab bar: a page tab list
// named after its current tab, one page tab per tab, then the two scroll buttons.
void ZarejestrujDostepPaska();
