#!/usr/bin/env bash
# Writes a CSV table of N hot-water cases (default 200000) to standard output, the same table
# for the same N: every input column, the medium, heater and fuel cycling, numbers varied.
set -euo pipefail
awk -v n="${1:-200000}" 'BEGIN {
  srand(15)
  print "name,max-hourly-flow,hot-temp,cold-temp,loss-factor,scale-factor,transfer-coeff," \
        "pipe-loss-percent,pipe-temp-drop,extra-flow-percent,medium-out-temp,medium-in-temp," \
        "steam-pressure,medium,heater,fuel"
  split("steam hot-water", medium, " ")
  split("storage instantaneous", heater, " ")
  for (i = 1; i <= n; ++i) {
    printf "case %d,%.3f,%.2f,%.2f,%.3f,%.3f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.3f,%s,%s,%d\n",
           i, rand() * 1000, 40 + rand() * 60, rand() * 50, 1 + rand() * 4, 0.1 + rand() * 0.9,
           100 + rand() * 1900, rand() * 30, 5 + rand() * 10, rand() * 30, rand() * 100,
           60 + rand() * 90, rand() * 1.2, medium[i % 2 + 1], heater[int(i / 2) % 2 + 1], i % 5
  }
}'
