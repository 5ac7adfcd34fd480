// libcurl, loaded at the first request rather than by the dynamic loader at start-up: the
// library and its TLS, Kerberos, LDAP, SSH and IDN dependencies cost the first frame time
// and memory although most sessions never send a request. The header is used for its
// types and constants only; every call goes through the table below.
#pragma once

#include <curl/curl.h>

struct CurlLibrary {
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  void (*easy_cleanup)(CURL*);
};

// The process's libcurl, loaded on the first call and kept for the life of the process;
// nullptr when the library cannot be loaded or lacks one of the calls (tried only once).
const CurlLibrary* LoadCurlLibrary();
