#!/usr/bin/python3
"""The yardstick of bench_seawater's density over arrays: the Python gsw
package's rho (TEOS-10) over arrays of random ocean states, in nanoseconds a
value, to be run on the same core:

    taskset -c 9 bench/gsw_density.py
    taskset -c 9 build/default/bench/bench_seawater --benchmark_filter=Array/density/

(Debian: apt-get install python3-gsw.) The two compute different equations
of state; what is compared is the time a value takes.
"""

import time

import gsw
import numpy as np

random = np.random.default_rng(1)
states = 1024
salinity = random.uniform(30, 38, states)
temperature = random.uniform(-2, 30, states)
pressure = random.uniform(0, 6000, states)
for size, calls in ((states, 3000), (1_000_000, 5)):
    s, t, p = (np.resize(values, size) for values in (salinity, temperature, pressure))
    gsw.rho(s, t, p)
    times = []
    for _ in range(5):
        start = time.perf_counter()
        for _ in range(calls):
            gsw.rho(s, t, p)
        times.append((time.perf_counter() - start) / calls / size * 1e9)
    print("gsw.rho over %d values: %.2f ns a value (median of 5)" % (size, sorted(times)[2]))
