"""Heads from the front and from behind. The origin lies between the eyes; a head is about 110 by 155."""

from pen import *
from people.headwear import BRIMMED, COVERS_EARS, hair_behind, hair_in_front, hat, symmetric

# The outline, and half the width at the ears.
HEADS = {
    "block": (symmetric(0, -72, 30, -72, 50, -62, 52, -30, 53, -5, 64, 20, 64, 50, 64, 76, 40, 84, 0, 84), 53),
    "pear": (symmetric(0, -70, 28, -70, 46, -55, 48, -28, 50, -5, 74, 15, 72, 46, 70, 76, 34, 86, 0, 86), 52),
    "long": (symmetric(0, -74, 28, -74, 46, -60, 46, -28, 46, 0, 45, 22, 37, 48, 29, 74, 17, 94, 0, 94), 46),
    "round": (symmetric(0, -70, 36, -70, 57, -48, 58, -14, 63, 20, 60, 42, 47, 58, 34, 74, 18, 78, 0, 78), 58),
    "chisel": (symmetric(0, -72, 30, -72, 50, -60, 51, -30, 51, -10, 53, 20, 50, 40, 44, 52, 32, 70, 24, 80,
                         16, 84, 8, 83, 0, 82), 51),
    "heart": (symmetric(0, -68, 32, -68, 50, -50, 50, -20, 50, 5, 49, 24, 39, 43, 27, 62, 12, 72, 0, 72), 49),
    "oval": (symmetric(0, -68, 30, -68, 48, -50, 49, -20, 50, 8, 51, 28, 42, 48, 32, 68, 16, 75, 0, 75), 48),
    "plump": (symmetric(0, -68, 32, -68, 51, -50, 52, -20, 54, 0, 64, 22, 58, 44, 50, 70, 24, 78, 0, 78), 52),
}
FOLDS = {"pear": "M-26 70Q0 80 24 70M24 26q14 10 15 28M-24 26q-14 10-15 28", "block": "M0 69v8", "chisel": "M0 69v8",
         "long": "M33 20q-2 16-10 26M-33 20q2 16 10 26", "plump": "M-16 66Q0 73 16 66"}

# The white of the right eye, and a man's brow above it.
_ROUND_EYE, _RAISED_BROW = "M10-2a13 13 0 0 1 26 0a13 12 0 0 1-26 0Z", "M7-20L9-28Q28-38 41-24Q26-27 7-20Z"
EYES = {
    "glare": ("M9 0L36-10Q38 8 23 8Q12 8 9 0Z", "M5-8L7-19 40-29 43-18Z"),
    "lid": ("M9-3H36Q35 9 23 9T9-3Z", "M7-17L9-26Q30-33 43-18Q26-23 7-17Z"),
    "narrow": ("M9 2Q22-8 37-6Q30 8 9 2Z", "M6-7L8-16 36-26 44-16 34-18Z"),
    "wide": (_ROUND_EYE, _RAISED_BROW),
    "happy": ("", _RAISED_BROW),
    "lash": ("M9 3Q18-12 38-7Q34 11 9 3Z", ""),
    "bright": ("M10 3Q12-13 25-12Q37-11 37 0Q34 11 22 10Q13 9 10 3Z", ""),
}
MOUTHS = {
    "smirk": line("M-17 50Q6 56 25 42", INK, 4.5) + line("M23 38l6 6", INK, 3),
    "frown": line("M-22 55Q0 41 22 55", INK, 4.5),
    "smile": path("M-20 43Q0 48 21 42Q16 62 0 62T-20 43Z", "#8E2140", 3.5)
    + path("M-16 46Q0 50 17 45L15 51H-14Z", WHITE),
    "grin": path("M-26 41Q0 48 29 37Q24 65 0 64Q-20 63-26 41Z", WHITE, 4) + path("M9 45l9-2v9l-9 2z", GOLD)
    + line("M-21 52Q2 57 24 49M-11 45v16M-1 46v17M9 45v16M18 43v13", INK, 1.6, .6),
    "snarl": path("M-22 46Q0 44 22 40Q28 50 23 58Q0 54-22 58Q-26 52-22 46Z", WHITE, 4)
    + line("M-11 46v9M0 45v10M11 43v11", INK, 2),
    "lips": path("M-16 43Q-7 33 0 38Q7 33 17 41Q10 55 0 54T-16 43Z", "#CE1F40", 2.5)
    + line("M-15 43Q0 47 16 41", INK, 2.5) + ellipse(4, 50, 4, 1.6, WHITE, opacity=.6),
}
_CURLED = "M0 31Q14 25 26 35Q38 40 42 26Q48 48 26 47Q10 46 0 39Z"
MOUSTACHES = {"pencil": "M3 34Q16 31 27 41Q14 40 3 39Z", "walrus": "M0 28Q24 22 40 52Q14 54 0 42Z", "curl": _CURLED,
              "goat": _CURLED}
FACE_EXTRAS = {
    "scar": line("M36 6L27 38M26 16l13 4M24 27l12 4", "#A5333F", 3),
    "mole": circle(25, 33, 2.6, INK),
    "freckles": mirror("".join(circle(x, y, 1.7, "#A5533F") for x, y in ((22, 20), (30, 24), (35, 18)))),
    "wrinkles": mirror(line("M38 8l6 4M14 15q10 5 20 0", "#8A3040", 2, .5)),
    "plaster": group(rect(-13, -5, 26, 10, "#FFF0D8", 3, 2.5) + rect(-4, -4, 8, 8, "#E5CB98"), -33, 25, 1, -25),
    "shades": mirror(circle(23, 0, 17, "#241B3A", 3.5, 1, GOLD)) + line("M-6-3q6-5 12 0", GOLD, 3.5)
    + line("M22 7l10-14M-24 7l10-14", "#9FD8FF", 3.5, .7),
    "specs": mirror(circle(23, -1, 18, "#CFF0FF", opacity=.25) + circle(23, -1, 18, "none", 3.5))
    + line("M-5-3q5-4 10 0"),
    "monocle": circle(23, 0, 18, "#CFF0FF", opacity=.3) + circle(23, 0, 18, "none", 7)
    + circle(23, 0, 18, "none", 3.5, 1, GOLD) + line("M40 8Q58 50 44 92", GOLD, 2.5),
    "patch": line("M-52 4L42-40", INK, 5) + path("M-40-6L-7-15Q-3 14-22 15Q-38 14-40-6Z", "#241B3A", 3),
    "cigar": group(rect(0, -7, 52, 14, "#8F4F28", 5, 4) + rect(14, -7, 8, 14, GOLD, 0, 2)
                   + rect(46, -7, 10, 14, "#FF7A2E", 4, 3.5), 14, 51, 1, 12)
    + line("M74 52q12-14 2-26t6-28", WHITE, 5, .55),
    "pick": wire("M-12 52l-32 10", "#F0D9A0", 3, 2),
}


def _eye(person, kind, side):
    """The right eye. `side` keeps both pupils looking the same way once the left one is mirrored."""
    white, brow = EYES[kind]
    if not white:
        eye = line("M11 2Q23-12 36 2", INK, 4.5)
    else:
        pupil = circle(22 + 3 * side, -1, 7.4 if kind == "bright" else 6.2, INK) + circle(22 + 5 * side, -3, 2, WHITE)
        eye = path(white, WHITE) + clip(path(white, INK), pupil) + line(white, INK, 3)
    if kind == "lid":
        eye = path("M9-3Q22-20 36-3Z", person.skin_shade, 2.5) + eye
    if kind == "lash":
        eye = path("M9 1Q18-20 40-9Z", "#8A4FA8", opacity=.6) + eye + line("M9 2Q18-12 37-7l7-5", INK, 4.5)
    if kind == "bright":
        eye += line("M11-2Q20-17 35-8l7-4", INK, 4)
    if person.is_woman:
        return eye + line("M10-19Q26-29 40-21", shade(person.hair_color, .5), 3.5)
    return eye + path(brow, person.hair_color, 2.5)


def _nose(person, kind):
    flushed = mix(person.skin, "#E8604F", .2)
    match kind:
        case "broad":
            return path("M-6 2Q-8 14-15 20Q-19 31-8 30Q2 36 11 30Q22 31 18 20Q10 14 8 2", flushed, 3.5)
        case "bulb":
            return (path("M-5 4Q-20 16-13 28Q2 40 16 28Q22 16 8 4", mix(person.skin, "#E8504F", .35), 3.5)
                    + ellipse(7, 17, 4, 3, WHITE, opacity=.55))
        case "hook":
            return path("M2-6Q22 10 23 26Q14 36 2 31Q-9 32-7 23", flushed, 3.5)
    return line("M4 12l5 12q-5 5-12 2", shade(person.skin_shade, .3), 3.2)


def _beard(person):
    color = person.hair_color
    if person.beard == "full":
        shape = symmetric(0, 30, 14, 26, 30, 38, 44, 24, 50, 18, 54, 8, 56, 2, 72, 40, 62, 84, 30, 98, 20, 104, 8, 106,
                          0, 106)
        strands = line("M-20 78l3 12M0 82v14M20 78l-3 12", light(color), 3)
        return group(cel(shape, color, 10, -5, 5, strands), -4) + ellipse(0, 50, 23, 12, person.skin)
    return path("M-11 64H11Q10 88 0 104Q-10 88-11 64Z", color, 4) if person.beard == "goat" else ""


def _features(person):
    eyes, nose, mouth = person.face.split()
    lips = group(MOUTHS[mouth], 0, 7, .8) if person.is_woman and mouth != "lips" else MOUTHS[mouth]
    moustache = mirror(path(MOUSTACHES[person.beard], person.hair_color, 3)) if person.beard in MOUSTACHES else ""
    return (line(FOLDS.get(person.head, ""), person.skin_shade, 3.5) + _beard(person) + _eye(person, eyes, 1)
            + flip(_eye(person, eyes, -1)) + lips + moustache
            + group(_nose(person, nose), scale=.8 if person.is_woman and nose != "small" else 1)
            + "".join(drawing for extra, drawing in FACE_EXTRAS.items() if person.has(extra)))


def _skull(person, markings):
    outline, width = HEADS[person.head]
    ear = ellipse(width + 3, 6, 11, 16, person.skin, 5) + line(f"M{width + 6} 0q3 6-1 12", person.skin_shade, 3)
    lit = path(outline, person.skin_shade) + group(path(outline, person.skin), 13, -5)
    return (("" if person.hair in COVERS_EARS else mirror(ear)) + clip(path(outline, INK), lit + markings)
            + line(outline, INK, 5.5))


def _complexion(person, width):
    marks = mirror(ellipse(36, 26, 14, 9, "#F0605A", opacity=.4 if person.is_woman else .22))
    if person.beard == "stubble":
        marks += path("M-80 14Q-40 40-22 30Q4 18 28 30Q46 38 80 14V110H-80Z", "#39305A", opacity=.27)
    if person.hat in BRIMMED:
        marks += path("M-80-80H80V-22Q0-6-80-18Z", person.skin_shade, opacity=.8)
    elif person.hair in ("", "ring"):
        marks += group(ellipse(0, 0, 17, 7, WHITE, opacity=.4), 20, -55, 1, 20)
        marks += line("M-18-42q22-6 42 0", person.skin_shade, 3)
    if person.hat and not person.hair:
        marks += mirror(path(f"M{width - 9}-50h20V6l-16-2z", person.hair_color))
    return marks


def _ornaments(person, width):
    earring = circle(-width - 4, 30, 8, "none", 8) + circle(-width - 4, 30, 8, "none", 3.5, 1, GOLD)
    blossom = group(around(ellipse(0, -9, 7, 9, "#FFB7C8", 2.5), 5) + circle(0, 0, 4, GOLD), -48, -44)
    return ((mirror(earring) if person.is_woman else earring) * person.has("earring")) + blossom * person.has("blossom")


def face(person):
    """The head without the hair behind it, which lies behind the shoulders too."""
    width = HEADS[person.head][1]
    return (_skull(person, _complexion(person, width)) + group(_features(person), 4) + hair_in_front(person, width)
            + hat(person) + _ornaments(person, width))


def back_of_head(person):
    width, color = HEADS[person.head][1] + 2, person.hair_color
    neck = 20 if person.is_woman else width * .66
    skull = symmetric(0, -74, 34, -74, width, -56, width, -16, width, 24, neck, 36, neck, 70, 14, 78, 8, 78, 0, 78)
    ears = "" if person.hair in COVERS_EARS else mirror(ellipse(width + 1, 4, 12, 17, person.skin, 5))
    nape = f"L{width - 10}-10Q{width - 12} 22 24 30Q0 38-24 30Q{12 - width} 22 {10 - width}-10Z"
    if person.hair == "ring":
        hair = cel(f"M{-width - 2}-28Q0 2 {width + 2}-28{nape}", color)
    elif person.hair or person.hat:
        strands = line("M-26-44q-6 30 6 56M4-56v70M30-44q6 30-6 56", light(color, .2), 3.5)
        hair = cel(f"M{-width - 3}-16Q{-width - 8}-82 0-82T{width + 3}-16{nape}", color, detail=strands)
    else:
        hair = line("M-26 26q26 10 52 0M-18 42q18 6 36 0", person.skin_shade, 4)
    strap = wire("M-56-40Q0-28 56-40", person.hat_color, 11, 3)
    return (ears + cel(skull, person.skin, 12, -8, 5.5, depth=.2) + hair + hair_behind(person)
            + flip(strap if person.hat in ("goggles", "visor") else hat(person)))
