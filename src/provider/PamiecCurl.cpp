/*
 * Supplies libcurl with memory functions that overwrite a block before it goes back to the C
 * library, both on a plain free and when a block has to grow.
 */
#include "provider/PamiecCurl.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

void Zwolnij(void *blok)
{
    if (!blok)
        return;
    // Wipes the whole usable block, not just the size asked for; explicit_bzero is not optimised
    // away before the free.
    explicit_bzero(blok, malloc_usable_size(blok));
    std::free(blok);
}

// Never lets the C library move a block and free the old one as it was.
void *Przenies(void *blok, size_t rozmiar)
{
    if (!blok)
        return std::malloc(rozmiar);
    const size_t jest = malloc_usable_size(blok);
    if (rozmiar <= jest && rozmiar > 0)
        return blok;
    // At least one byte, so null means only failure.
    void *nowy = std::malloc(rozmiar ? rozmiar : 1);
    if (!nowy)
        return nullptr;
    std::memcpy(nowy, blok, rozmiar < jest ? rozmiar : jest);
    Zwolnij(blok);
    return nowy;
}

void *Przydziel(size_t rozmiar) { return std::malloc(rozmiar); }
void *PrzydzielZera(size_t ile, size_t rozmiar) { return std::calloc(ile, rozmiar); }
char *Kopiuj(const char *tekst) { return strdup(tekst); }

} // namespace

CURLcode InicjujCurlZWymazywaniem(long flagi)
{
    return curl_global_init_mem(flagi, Przydziel, Zwolnij, Przenies, Kopiuj, PrzydzielZera);
}
