#pragma once

#include "check/RaportKonta.h"

#include <QString>
#include <QStringList>

// The Monitoring Plugins report (Nagios, Icinga, Zabbix and Checkmk run it): one line
// "KESTROVA <STATE> - <summary> | <perfdata>", then the text report as the long output.
// `zakres` holds the accounts the check is about, `kod` the exit status; `bledy` are the
// lines of standard error, the first of which tells why a check could not run. Without a
// result (the check ended before it had one) only the line stands.
QString RaportWtyczki(const TWynikSprawdzenia *wynik, const QVector<qsizetype> &zakres, int kod,
                      const QStringList &bledy);
