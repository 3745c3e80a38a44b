"""archive_on_dask.py on a local cluster of two workers.

Every file of the fixture directory must come out byte-identical to a serial
run of ondrava, except the files whose names begin with "unreadable": those
must fail with exit status 1 and leave no table. A CDL text (NAME.cdl) goes
into the archive as the netCDF file NAME.nc that ncgen makes of it, the form
of an Argo profile file. A rerun does only what is left. A worker that dies
fails its file alone, without a partial table left. The script's local
cluster answers no one without the certificate of its run; a scheduler
started with TLS takes the script's client with the --tls options.
Usage: archive_on_dask_test.py ONDRAVA SCRIPT FIXTURE_DIR
"""

import asyncio
import contextlib
import importlib.util
import os
import pty
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ONDRAVA, SCRIPT, FIXTURES = (os.path.abspath(argument) for argument in sys.argv[1:4])

# One locale for the script's runs and the serial ones: English messages, UTF-8 tables.
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")

# A name that a shell or an option parser would take for something else.
HOSTILE_NAME = "-o x; $(touch pwned) 'q'.txt"

CASES = [
    (["--mode", "I", "--pressures"], ".out"),
    # Tasks of three files each, through one run of ondrava each, and of one.
    (["--mode", "II", "--pressures", "--csv", "--files-per-task", "3"], ".csv"),
    (["--mode", "convection", "--pressures", "--lapse-rate", "eos", "--files-per-task", "1"], ".out"),
]

problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


def archive(options, input_dir, output_dir, work_dir):
    run = subprocess.run(
        [sys.executable, SCRIPT, "--workers", "2", "--ondrava", ONDRAVA] + options + [input_dir, output_dir],
        cwd=work_dir,
        env=ENVIRONMENT,
        capture_output=True,
        text=True,
        timeout=180,
    )
    return run.returncode, run.stdout, run.stderr


def counts(summary):
    """(processed, up to date, failed, stations, levels) from a summary."""
    files = re.search(r"^Files: (\d+) processed, (\d+) up to date, (\d+) failed\.$", summary, re.M)
    written = re.search(r"^Stations: (\d+)\. Levels: (\d+)\.$", summary, re.M)
    if not files or not written:
        return None
    return tuple(int(number) for number in files.groups() + written.groups())


def listed_messages(summary, name, what):
    """The message lines under a file's line "  NAME: WHAT" of a summary, or
    None without that line."""
    lines = summary.splitlines()
    heading = "  %s: %s" % (name, what)
    if heading not in lines:
        return None
    listed = lines[lines.index(heading) + 1 :]
    ends = [number for number, line in enumerate(listed) if not line.startswith("    ")]
    return [line[4:] for line in listed[: ends[0] if ends else len(listed)]]


def serial(arguments, source, output):
    """ondrava's own run: its exit status and messages."""
    run = subprocess.run(
        [ONDRAVA, "stations"] + arguments + ["-o", output, "--", source],
        env=ENVIRONMENT,
        capture_output=True,
        text=True,
    )
    return run.returncode, run.stderr


def ondrava_arguments(options):
    """The options of the script as ondrava takes them: the mode without
    --mode, and none of the script's own."""
    arguments = list(options)
    arguments.remove("--mode")
    if "--files-per-task" in arguments:
        at = arguments.index("--files-per-task")
        del arguments[at : at + 2]
    return arguments


# ondrava's English lines of a station processed and of a file's end.
PROGRESS = re.compile(r"^(Station \d+ processed\.|File processed: \d+ stations?, \d+ levels?\.)$")


def expected(options, input_dir, good, scratch):
    """Per good file the serial table and its other messages (such as a
    station left out), and the stations and levels of all (from ondrava's
    messages and the rows of its CSV table)."""
    arguments = ondrava_arguments(options)
    tables, notes, stations, levels = {}, {}, 0, 0
    for name in good:
        source = os.path.join(input_dir, name)
        status, messages = serial(arguments, source, scratch)
        check(status == 0, "serial run of %s: status %d, %s" % (name, status, messages))
        with open(scratch, "rb") as table:
            tables[name] = table.read()
        notes[name] = [line for line in messages.splitlines() if not PROGRESS.match(line)]
        stations += len(re.findall(r"^Station \d+ processed\.$", messages, re.M))
        serial([a for a in arguments if a != "--csv"] + ["--csv"], source, scratch)
        with open(scratch, "rb") as table:
            levels += table.read().count(b"\n") - 1
    return tables, notes, stations, levels


def outputs_state(output_dir):
    return {entry.name: (entry.inode(), entry.stat().st_mtime_ns) for entry in os.scandir(output_dir)}


def make_archive(input_dir):
    """The fixtures as an archive: text files as they are, CDL texts as netCDF."""
    os.mkdir(input_dir)
    for name in os.listdir(FIXTURES):
        source = os.path.join(FIXTURES, name)
        stem, extension = os.path.splitext(name)
        if extension == ".cdl":
            made = subprocess.run(["ncgen", "-o", os.path.join(input_dir, stem + ".nc"), source])
            check(made.returncode == 0, "ncgen (Debian netcdf-bin) did not make %s.nc" % stem)
        else:
            shutil.copy(source, input_dir)
    shutil.copy(os.path.join(FIXTURES, "north_atlantic.txt"), os.path.join(input_dir, HOSTILE_NAME))


def check_case(options, extension, work_dir, first):
    input_dir = os.path.join(work_dir, "in")
    output_dir = os.path.join(work_dir, "out")
    make_archive(input_dir)
    names = sorted(os.listdir(input_dir))
    bad = [name for name in names if name.startswith("unreadable")]
    good = [name for name in names if name not in bad]
    tables, notes, stations, levels = expected(options, input_dir, good, os.path.join(work_dir, "serial"))
    case = " ".join(options)

    status, summary, messages = archive(options, input_dir, output_dir, work_dir)
    check(status == 1, "%s: status %d, not 1 with an unreadable file\n%s%s" % (case, status, summary, messages))
    # Standard error is no terminal here: no progress line, nor any other message.
    check(messages == "", "%s: messages besides the summary\n%s" % (case, messages))
    first_counts = (len(good), 0, len(bad), stations, levels)
    check(
        counts(summary) == first_counts,
        "%s: summary %s, expected %s\n%s" % (case, counts(summary), first_counts, summary),
    )
    for name in bad:
        listed = listed_messages(summary, name, "exit status 1")
        check(
            listed and listed[-1].startswith("ondrava: Read failure in "),
            "%s: %s not reported with status 1 and its message\n%s" % (case, name, summary),
        )
    for name in good:
        check(
            listed_messages(summary, name, "exit status 0") == (notes[name] or None),
            "%s: the messages of %s, %s, not so in the summary\n%s" % (case, name, notes[name], summary),
        )
    check(
        sorted(os.listdir(output_dir)) == sorted(name + extension for name in good),
        "%s: outputs %s" % (case, sorted(os.listdir(output_dir))),
    )
    for name in good:
        path = os.path.join(output_dir, name + extension)
        if os.path.exists(path):
            with open(path, "rb") as table:
                check(table.read() == tables[name], "%s: %s differs from the serial run" % (case, name))
    check(
        sorted(os.listdir(work_dir)) == ["in", "out", "serial"],
        "%s: the work folder holds %s" % (case, sorted(os.listdir(work_dir))),
    )
    if not first:
        return

    before = outputs_state(output_dir)
    status, summary, messages = archive(options, input_dir, output_dir, work_dir)
    check(status == 1, "rerun: status %d\n%s%s" % (status, summary, messages))
    check(counts(summary) == (0, len(good), len(bad), 0, 0), "rerun did work:\n" + summary)
    check(outputs_state(output_dir) == before, "rerun touched the tables")

    # An input changed after its table: that one file again, the rest left alone.
    changed = os.path.join(input_dir, good[0])
    later = os.stat(os.path.join(output_dir, good[0] + extension)).st_mtime_ns + 10**9
    os.utime(changed, ns=(later, later))
    status, summary, messages = archive(options, input_dir, output_dir, work_dir)
    check(counts(summary)[:3] == (1, len(good) - 1, len(bad)), "after a change:\n" + summary)
    after = outputs_state(output_dir)
    check(
        all(after[name] == before[name] for name in before if name != good[0] + extension),
        "the change of one input redid other tables",
    )


def check_refused_options(work_dir):
    """Options that ondrava refuses end the run before any file, with status 2."""
    output_dir = os.path.join(work_dir, "out")
    status, summary, messages = archive(["--mode", "I", "--pressures", "--layout", "9"], FIXTURES, output_dir, work_dir)
    check(status == 2 and "--layout" in messages, "refused options: status %d\n%s%s" % (status, summary, messages))
    check(not os.path.exists(output_dir), "refused options: the output directory was made")


# ondrava, except on three files. On kills_its_worker.txt it begins the
# table, then kills the Dask worker that runs it (never the script itself,
# which runs it once to try the options); on waits_for_ctrl_c.txt it begins
# the table and waits. On talks_a_lot.txt it says more than a task keeps
# before its run: lines of warnings, then one too long to keep whole.
MISBEHAVING_ONDRAVA = """#!/bin/sh
for source; do :; done
case "${source##*/}" in
kills_its_worker.txt|waits_for_ctrl_c.txt)
  if ! grep -q archive_on_dask /proc/$PPID/cmdline; then
    while [ "$1" != -o ]; do shift; done
    echo 'a table begun' > "$2"
    [ "${source##*/}" = waits_for_ctrl_c.txt ] && exec sleep 120
    kill -KILL $PPID
    exit 1
  fi ;;
talks_a_lot.txt)
  seq 100000 | sed 's/^/Warning: /' >&2
  head -c 100000 /dev/zero | tr '\\0' x >&2
  echo >&2 ;;
esac
exec %s "$@"
"""


def misbehaving_ondrava(work_dir):
    program = os.path.join(work_dir, "ondrava")
    with open(program, "w") as text:
        text.write(MISBEHAVING_ONDRAVA % shlex.quote(ONDRAVA))
    os.chmod(program, 0o755)
    return program


def check_misbehaving_ondrava(work_dir):
    """A file whose worker dies fails with the reason, after Dask's retries,
    and leaves no partial table; the other files are processed. Of a file's
    many messages the summary holds the last few, a long one cut."""
    input_dir, output_dir = os.path.join(work_dir, "in"), os.path.join(work_dir, "out")
    os.mkdir(input_dir)
    good = ["fram_strait.txt", "north_atlantic.txt", "talks_a_lot.txt"]
    for name in good[:2]:
        shutil.copy(os.path.join(FIXTURES, name), input_dir)
    for name in ("kills_its_worker.txt", "talks_a_lot.txt"):
        shutil.copy(os.path.join(FIXTURES, "north_atlantic.txt"), os.path.join(input_dir, name))
    program = misbehaving_ondrava(work_dir)
    run = subprocess.run(
        # One file a task: the stand-in runs as ondrava runs one file (-o).
        [sys.executable, SCRIPT, "--workers", "2", "--ondrava", program, "--files-per-task", "1"]
        + ["--mode", "I", "--pressures", input_dir, output_dir],
        # A result lost with its worker is fetched again after the connection
        # to the dead worker times out: 10 s here, not Dask's 30.
        env=dict(ENVIRONMENT, DASK_DISTRIBUTED__COMM__TIMEOUTS__CONNECT="10s"),
        capture_output=True,
        text=True,
        timeout=180,
    )
    report = run.stdout + run.stderr
    check(run.returncode == 1, "killed worker: status %d\n%s" % (run.returncode, report))
    check(counts(run.stdout)[:3] == (3, 0, 1) if counts(run.stdout) else False, "killed worker:\n" + report)
    listed = listed_messages(run.stdout, "kills_its_worker.txt", "worker lost")
    check(listed and listed[0].startswith("KilledWorker: "), "killed worker: no reason given\n" + report)
    kept = ["(99996 messages before these)"] + ["Warning: %d" % n for n in range(99997, 100001)]
    kept.append("x" * 500 + " [...]")
    check(
        listed_messages(run.stdout, "talks_a_lot.txt", "exit status 0") == kept,
        "many messages: the summary holds\n" + run.stdout[:3000],
    )
    check(
        sorted(os.listdir(output_dir)) == sorted(name + ".out" for name in good),
        "killed worker: the outputs are %s" % sorted(os.listdir(output_dir)),
    )
    for name in good:
        serial(["I", "--pressures"], os.path.join(input_dir, name), os.path.join(work_dir, "serial"))
        with open(os.path.join(work_dir, "serial"), "rb") as expected_table, open(
            os.path.join(output_dir, name + ".out"), "rb"
        ) as table:
            check(table.read() == expected_table.read(), "killed worker: %s differs from the serial run" % name)


INTERRUPTED = "archive_on_dask.py: interrupted; the finished tables stay, a rerun does the rest.\n"


def check_interrupted(work_dir):
    """Ctrl+C, which a terminal sends to the whole process group (the local
    workers and their runs of ondrava too), while a file is being written:
    the script's one message and status 130, no partial table left, no
    process of the run left behind."""
    input_dir, output_dir = os.path.join(work_dir, "in"), os.path.join(work_dir, "out")
    os.mkdir(input_dir)
    good = ["fram_strait.txt", "north_atlantic.txt"]
    for name in good:
        shutil.copy(os.path.join(FIXTURES, name), input_dir)
    shutil.copy(os.path.join(FIXTURES, "north_atlantic.txt"), os.path.join(input_dir, "waits_for_ctrl_c.txt"))
    script = subprocess.Popen(
        [sys.executable, SCRIPT, "--workers", "2", "--ondrava", misbehaving_ondrava(work_dir)]
        + ["--files-per-task", "1", "--mode", "I", "--pressures", input_dir, output_dir],
        env=ENVIRONMENT,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        text=True,
        start_new_session=True,
    )

    def begun():
        names = os.listdir(output_dir) if os.path.isdir(output_dir) else []
        return any(name.startswith(".waits_for_ctrl_c.txt.out.") for name in names)

    try:
        deadline = time.monotonic() + 120
        while script.poll() is None and time.monotonic() < deadline and not begun():
            time.sleep(0.1)
        check(begun(), "interrupted: the waiting file never began")
        os.killpg(script.pid, signal.SIGINT)
        summary, messages = script.communicate(timeout=60)
        report = "status %d\n%s%s" % (script.returncode, summary, messages)
        check(script.returncode == 130 and summary == "", "interrupted: " + report)
        check(messages == INTERRUPTED, "interrupted: more than the script's message\n" + messages)
        left = set(os.listdir(output_dir)) - {name + ".out" for name in good}
        check(not left, "interrupted: the outputs hold %s" % sorted(left))
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                os.killpg(script.pid, 0)
            except ProcessLookupError:
                break
            time.sleep(0.1)
        else:
            check(False, "interrupted: processes of the run still there")
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(script.pid, signal.SIGKILL)


def check_progress_on_terminal(work_dir):
    """With standard error on a terminal the run shows its progress on one
    line, redrawn in place, and clears it before the summary."""
    input_dir, output_dir = os.path.join(work_dir, "in"), os.path.join(work_dir, "out")
    os.mkdir(input_dir)
    for name in ("fram_strait.txt", "north_atlantic.txt"):
        shutil.copy(os.path.join(FIXTURES, name), input_dir)
    terminal, side = pty.openpty()
    script = subprocess.Popen(
        [sys.executable, SCRIPT, "--workers", "1", "--ondrava", ONDRAVA, "--mode", "I", "--pressures"]
        + [input_dir, output_dir],
        env=ENVIRONMENT,
        stdout=subprocess.PIPE,
        stderr=side,
        text=True,
    )
    os.close(side)
    shown = b""
    with contextlib.suppress(OSError):  # EIO once the script and its workers are gone
        while select.select([terminal], [], [], 180)[0] and (chunk := os.read(terminal, 4096)):
            shown += chunk
    os.close(terminal)
    summary = script.communicate(timeout=60)[0]
    check(script.returncode == 0 and (counts(summary) or ())[:3] == (2, 0, 0), "on a terminal:\n" + summary)
    check(
        re.fullmatch(r"(\rFiles: [0-2]/2 done; [^\r\n]* levels/s[^\r\n]*\x1b\[K)+\r\x1b\[K", shown.decode()),
        "on a terminal, standard error shows %r" % shown,
    )


def load_script():
    # Imported from the source tree, which keeps no bytecode.
    sys.dont_write_bytecode = True
    located = importlib.util.spec_from_file_location("archive_on_dask", SCRIPT)
    module = importlib.util.module_from_spec(located)
    located.loader.exec_module(module)
    return module


async def answer(address, security, seconds):
    """What the server at the address says it is, asked with the security's
    certificate; the error raised where it refuses."""
    from distributed.core import rpc

    server = rpc(address, connection_args=security.get_connection_args("client"), timeout=seconds)
    try:
        return (await server.identity())["type"]
    except Exception as error:
        return error
    finally:
        await server.close_rpc()


def check_foreign_clients():
    """Every server of the script's local cluster (scheduler, worker, nanny)
    answers a client with the run's certificate, and refuses one without
    TLS and one with a certificate of its own that trusts the cluster's."""
    from distributed.security import Security

    with load_script().local_cluster(1) as cluster:
        own = cluster.security
        stranger = Security.temporary()
        foreign = {
            "a client without TLS": Security(),
            "a client of another certificate": Security(
                tls_ca_file=own.tls_ca_file,
                tls_client_cert=stranger.tls_client_cert,
                tls_client_key=stranger.tls_client_key,
                require_encryption=True,
            ),
        }
        # Each server's kind by its host and port, as a foreign client would dial it.
        workers = cluster.scheduler_info["workers"]
        servers = {cluster.scheduler_address: "Scheduler"}
        servers.update((address, "Worker") for address in workers)
        servers.update((worker["nanny"], "Nanny") for worker in workers.values())
        servers = {address.split("://")[1]: kind for address, kind in servers.items()}

        # A client without TLS waits for a handshake that never comes: 3 s.
        asked = [("tls://" + address, "the run's client", own, 30) for address in servers]
        for who, security in foreign.items():
            scheme = "tls://" if security.require_encryption else "tcp://"
            asked += [(scheme + address, who, security, 3) for address in servers]

        async def ask_all():
            return await asyncio.gather(*(answer(address, security, wait) for address, _, security, wait in asked))

        for (address, who, _, _), got in zip(asked, asyncio.run(ask_all())):
            kind = servers[address.split("://")[1]]
            if who == "the run's client":
                check(got == kind, "the %s at %s did not answer the run's client: %r" % (kind, address, got))
            else:
                check(isinstance(got, OSError), "the %s at %s did not refuse %s: %r" % (kind, address, who, got))


def check_remote_tls(work_dir):
    """A scheduler started with TLS takes the script's client with the
    certificate files of the --tls options; without them the script stops
    with status 2 before any task."""
    from distributed import LocalCluster
    from distributed.security import Security

    certificate, key = os.path.join(work_dir, "cluster.pem"), os.path.join(work_dir, "cluster-key.pem")
    security = Security.temporary()
    for path, text in ((certificate, security.tls_client_cert), (key, security.tls_client_key)):
        with open(path, "w") as pem:
            pem.write(text)
    input_dir = os.path.join(work_dir, "in")
    os.mkdir(input_dir)
    shutil.copy(os.path.join(FIXTURES, "north_atlantic.txt"), input_dir)
    tls = ["--tls-ca-file", certificate, "--tls-cert", certificate, "--tls-key", key]
    with LocalCluster(
        n_workers=1, threads_per_worker=1, host="127.0.0.1", dashboard_address="127.0.0.1:0", security=security
    ) as cluster:
        for options, status, output in ((tls, 0, ["north_atlantic.txt.out"]), ([], 2, None)):
            output_dir = os.path.join(work_dir, "out%d" % status)
            run = subprocess.run(
                [sys.executable, SCRIPT, "--scheduler", cluster.scheduler_address, "--ondrava", ONDRAVA]
                + options
                + ["--mode", "I", "--pressures", input_dir, output_dir],
                env=ENVIRONMENT,
                capture_output=True,
                text=True,
                timeout=120,
            )
            check(
                run.returncode == status and (sorted(os.listdir(output_dir)) if output else None) == output,
                "TLS scheduler, options %s: status %d\n%s%s" % (options, run.returncode, run.stdout, run.stderr),
            )


def main():
    check_foreign_clients()
    with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
        check_remote_tls(work_dir)
    with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
        check_refused_options(work_dir)
    with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
        check_misbehaving_ondrava(work_dir)
    with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
        check_interrupted(work_dir)
    with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
        check_progress_on_terminal(work_dir)
    for number, (options, extension) in enumerate(CASES):
        with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
            check_case(options, extension, work_dir, first=number == 0)
    for problem in problems:
        print("FAILED:", problem)
    if not problems:
        print("archive_on_dask.py: %d cases passed" % len(CASES))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
