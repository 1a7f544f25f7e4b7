// The makers' addresses, shown as text in both windows.
#pragma once

#define KVARZEL_WEB_ADDRESS "www.kvarzel.ru"
#define KVARZEL_MAIL_ADDRESS "bugs@kvarzel.ru"
