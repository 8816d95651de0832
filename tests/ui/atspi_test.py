#!/usr/bin/python3
"""The window as a screen reader finds it over AT-SPI, the way Orca reads it:
the application by its name, every control named and in its role, the
count, the slider and the start button worked through their accessible
interfaces, and the picture's description following its caption through a run, told at most
once a second and always at the end.

    atspi_test.py PROGRAM

Run inside tests/ui/atspi-session, which gives it the accessibility bus.
"""
import os
import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Its successor, Action.get_name, is hidden in these bindings by Accessible.get_name.
warnings.filterwarnings("ignore", message="Atspi.Action.get_action_name is deprecated")

GUESTS_GIVEN = 3  # on the command line; the run's count is then set over AT-SPI
GUESTS = 20
CLINKS = GUESTS * (GUESTS - 1) // 2
PACE_MS = 10  # 190 clinks in about two seconds: one caption told between the start and the end
SEATED_PACE_MS = 1000  # the pace at the start: the seated guests shown a second before the first clink
SLIDER_MAX = 1000  # the slider's position is its maximum less the pace

TITLE = "Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym"
PICTURE = "Obraz symulacji"
SEATED = f"Biesiadników przy stole: {GUESTS}"
FINAL = f"Koniec symulacji. Ilość stuknięć={CLINKS}"

# (role, name) of what a screen reader must find, once each.
CONTROLS = [
    (Atspi.Role.FRAME, TITLE),
    (Atspi.Role.IMAGE, PICTURE),
    (Atspi.Role.PUSH_BUTTON, "Symuluj stuknięcia"),
    (Atspi.Role.SPIN_BUTTON, "Ilość biesiadników:"),
    (Atspi.Role.SLIDER, "Szybkość:"),
    (Atspi.Role.PUSH_BUTTON, "Przeglądaj..."),
    (Atspi.Role.CHECK_BOX, "Zapisuj wyjście na dysk"),
]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr)
    return ok


def within(seconds, probe, step=0.05):
    """probe()'s first true answer within the time, else its last."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(step)


def tree(accessible):
    yield accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield from tree(child)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def role_name(accessible):
    return f"{accessible.get_role_name()} {accessible.get_name()!r}"


def labelled_by(accessible):
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            return [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return []


def press(button):
    names = [Atspi.Action.get_action_name(button, i) for i in range(Atspi.Action.get_n_actions(button))]
    if check("Press" in names, f"{role_name(button)} offers no Press action, only {names}"):
        Atspi.Action.do_action(button, names.index("Press"))


def controls_are_named(app):
    everything = list(tree(app))
    found = {}
    for role, name in CONTROLS:
        matches = [a for a in everything if a.get_role() == role and a.get_name() == name]
        if check(len(matches) == 1, f"{len(matches)} of {Atspi.role_get_name(role)} {name!r}"):
            found[name] = matches[0]
    frames = [role_name(a) for a in everything if a.get_role() == Atspi.Role.FRAME]
    check(len(frames) == 1, f"one frame, the window, not {frames}")
    unnamed = [a.get_role_name() for a in everything
               if a.get_state_set().contains(Atspi.StateType.FOCUSABLE) and not a.get_name()]
    check(not unnamed, f"focusable without a name: {unnamed}")
    for control in ("Ilość biesiadników:", "Szybkość:"):
        if control in found:
            check(labelled_by(found[control]) == [control], f"{control!r} labelled by {labelled_by(found[control])}")
    return found


def main(program):
    # Qt registers with the accessibility bus as it does when a screen reader runs.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    told = []  # the picture's descriptions since the press, as each change was told
    pressed_at = [None]
    loop = GLib.MainLoop()

    def on_description(event):
        if pressed_at[0] is not None and event.source.get_name() == PICTURE:
            # Read when the event is, as a screen reader reads it: on a busy
            # machine two changes may be read late as the same, later text.
            text = event.source.get_description()
            if not told or told[-1] != text:
                told.append(text)
            if told[-1].startswith("Koniec symulacji."):
                loop.quit()

    # Registered before the window starts, so that Qt sends these from the first.
    listener = Atspi.EventListener.new(on_description)
    listener.register("object:property-change:accessible-description")

    window = subprocess.Popen([program, "--guests", str(GUESTS_GIVEN), "--seed", "7"], env=env)
    try:
        app = within(15, lambda: application("stukniecia"))
        if not check(app is not None, "no application 'stukniecia' on the accessibility bus"):
            return
        # Every read asks the window, as a screen reader gets it when told of a change.
        app.set_cache_mask(Atspi.Cache.NONE)
        if not check(within(10, lambda: len(list(tree(app))) >= len(CONTROLS)), "the window's tree never came"):
            return
        found = controls_are_named(app)
        if not all(name in found for name in ("Szybkość:", "Symuluj stuknięcia", "Ilość biesiadników:", PICTURE)):
            return
        picture = found[PICTURE]
        count = found["Ilość biesiadników:"]
        check(Atspi.Value.get_current_value(count) == GUESTS_GIVEN,
              f"the spin field's value {Atspi.Value.get_current_value(count)} is not --guests {GUESTS_GIVEN}")
        Atspi.Value.set_current_value(count, GUESTS)
        check(picture.get_description() == "", f"before a start, nothing to describe, not {picture.get_description()!r}")

        slider = found["Szybkość:"]
        Atspi.Value.set_current_value(slider, SLIDER_MAX - PACE_MS)
        pace = f"{PACE_MS} ms na stuknięcie"
        check(within(5, lambda: slider.get_description() == pace),
              f"the slider set over AT-SPI tells {slider.get_description()!r}, not {pace!r}")

        # The seated guests told first: read while they are all there is, a
        # second at the slow pace, then the run at its fast one.
        Atspi.Value.set_current_value(slider, SLIDER_MAX - SEATED_PACE_MS)
        pressed_at[0] = time.monotonic()
        press(found["Symuluj stuknięcia"])
        check(within(5, lambda: picture.get_description() == SEATED),
              f"after the start the picture tells {picture.get_description()!r}, not {SEATED!r}")
        Atspi.Value.set_current_value(slider, SLIDER_MAX - PACE_MS)
        GLib.timeout_add_seconds(20, loop.quit)
        loop.run()
        run_seconds = time.monotonic() - pressed_at[0]
        check(window.poll() is None, f"the window ended during the run, status {window.poll()}")
        descriptions_follow_the_caption(told, run_seconds)
        check(picture.get_description() == FINAL, f"after the run the picture tells {picture.get_description()!r}")
    finally:
        window.send_signal(signal.SIGTERM)
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()
            window.wait()


def descriptions_follow_the_caption(told, run_seconds):
    print(f"told in {run_seconds:.2f} s: {told}")
    if not check(told, "the press started no run: no description told"):
        return
    check(told[-1] == FINAL, f"last told {told[-1]!r}, not {FINAL!r}")
    # The seated guests are checked as they are shown (main); their event,
    # read late, may bring the first count instead.
    between = told[1:-1] if told[0] == SEATED else told[:-1]
    counts = [int(text.removeprefix("Stuknięcia: ")) for text in between if text.startswith("Stuknięcia: ")]
    check(len(counts) == len(between), f"between start and end, not only counts: {between}")
    check(counts, "nothing told between the start and the end")
    check(counts == sorted(set(counts)) and all(0 < n < CLINKS for n in counts),
          f"counts told out of order or range: {counts}")
    # The seated guests, then at most one a second, then the end: unbounded,
    # it would be every one of the clinks.
    check(len(told) <= run_seconds + 2, f"{len(told)} told in {run_seconds:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1])
    sys.exit(1 if failures else 0)
