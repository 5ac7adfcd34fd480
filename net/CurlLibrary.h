// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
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
  // The multi interface, driven from the main loop (CurlTransfer.h).
  CURLM* (*multi_init)();
  CURLMcode (*multi_setopt)(CURLM*, CURLMoption, ...);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_socket_action)(CURLM*, curl_socket_t, int, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_cleanup)(CURLM*);
};

// The process's libcurl, loaded on the first call and kept for the life of the process;
// nullptr when the library cannot be loaded or lacks one of the calls (tried only once).
const CurlLibrary* LoadCurlLibrary();
