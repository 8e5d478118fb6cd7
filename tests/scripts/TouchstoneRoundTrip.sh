#!/usr/bin/env bash
# analyse --touchstone read back by scikit-rf (the reader of the matching tools): Z = Z0 (1 + S) / (1 − S)
# must give the R + jX that analyse reports, at three reference impedances; for two sources driven
# together, V / I from the file's matrix must give each source's impedance.
#
#   TouchstoneRoundTrip.sh CLI PYTHON WORKDIR
set -euo pipefail
cli=$1
python=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
if ! "$python" -c 'import skrf' 2>/dev/null; then
  echo "scikit-rf is not installed for $python (Debian package python3-scikit-rf)" >&2
  exit 1
fi
export LC_ALL=C
for z0 in 50 75 300; do
  "$cli" analyse CGD -s FrequencyEdit=14.2 --band 13.5:15:4 --z0 "$z0" --touchstone "$work/one-$z0.s1p" \
    --json >"$work/one-$z0.json"
done
"$cli" analyse CGD -s FrequencyEdit=14.2 -s CGDDipoleCountEdit=2 --band 14:14.4:3 --touchstone "$work/two.s2p" \
  --json >"$work/two.json"
"$python" - "$work" <<'PY'
import json, sys
import numpy as np
import skrf

work = sys.argv[1]
failed = False


def check(label, got, want, tolerance):
    global failed
    if abs(got - want) > tolerance * abs(want):
        print(f"{label}: {got} read back, {want} reported", file=sys.stderr)
        failed = True


for z0 in (50, 75, 300):
    net = skrf.Network(f"{work}/one-{z0}.s1p")
    report = json.load(open(f"{work}/one-{z0}.json"))
    results = report["results"]
    assert len(results) == len(net.f) == 5, (len(results), len(net.f))
    assert float(net.z0[0, 0].real) == z0
    for k, entry in enumerate(results):
        check(f"Z0 {z0}, frequency", net.f[k] / 1e6, entry["frequency"], 1e-12)
        s = net.s[k, 0, 0]
        z = z0 * (1 + s) / (1 - s)
        source = entry["sources"][0]
        check(f"Z0 {z0}, {entry['frequency']} MHz", z, complex(source["r"], source["x"]), 1e-9)

net = skrf.Network(f"{work}/two.s2p")
report = json.load(open(f"{work}/two.json"))
assert net.nports == 2
z0 = float(net.z0[0, 0].real)
unit = np.eye(2)
for k, entry in enumerate(report["results"]):
    # Z = Z0 (1 + S)(1 − S)⁻¹ (the reader's own conversion fails with the NumPy of some systems).
    z = z0 * (unit + net.s[k]) @ np.linalg.inv(unit - net.s[k])
    # Both sources are driven with 1 V in phase: I = Z⁻¹ V, and each source's impedance is V / I.
    currents = np.linalg.solve(z, np.array([1.0, 1.0]))
    for i, source in enumerate(entry["sources"]):
        check(f"two sources, {entry['frequency']} MHz, port {i + 1}", 1.0 / currents[i],
              complex(source["r"], source["x"]), 2e-3)
    check("reciprocity", z[0, 1], z[1, 0], 1e-9)
sys.exit(1 if failed else 0)
PY
echo "Touchstone read back by scikit-rf"
