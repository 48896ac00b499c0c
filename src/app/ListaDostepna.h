#pragma once

class TListaRysowana;

// Makes every owner-drawn list known to assistive technology as a list whose items
// carry the texts the list's owner gives. Called once; later calls do nothing.
void ZainstalujDostepnoscList();
