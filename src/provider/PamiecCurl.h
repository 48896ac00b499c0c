#pragma once

#include <curl/curl.h>

// curl_global_init with an allocator that overwrites every block curl frees or
// outgrows: curl copies a small request body, a login form included, into the
// buffer it sends the request from and frees that unwiped.
CURLcode InicjujCurlZWymazywaniem(long flagi);
