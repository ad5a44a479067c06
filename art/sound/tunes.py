"""The game's six tunes. Melodies are ABC in eighths, which the band swings."""
from band import Tune
from score import ALTO_SAX, CLARINET, MUTED_TRUMPET, PIANO, TENOR_SAX, TRUMPET, VIBRAPHONE

TUNES = {
    # "Amber Windows"
    "music_street_1": Tune(112, "AABA", lead=CLARINET, soloists=(VIBRAPHONE, PIANO), sections={
        "A": ("Dm6 Dm6 Gm6 Gm6 Bb7 A7b9 Dm6 A7b9",
              "zA, DF A2 ^GA | z2 FD B,4 | z_B, DG _B2 A_B | z2 GE D4 |"
              "F2 _AF zD F_A | G2 E^C z_B AG | FD EF D4 | z4 zE ^C_B,"),
        "B": ("Gm7 C7 F6 F6 Em7b5 A7b9 Bb7 A7b9",
              "d3_B zF G_B | A3G z2 EG | c3A zF DF | A6 z2 |"
              "_B3G zD EG | _B2 AG E2 ^C2 | DF _Ad z_A FD | E4 z4")}),
    # "Cousin at the Docks"
    "music_street_2": Tune(126, "AABA", lead=MUTED_TRUMPET, soloists=(TENOR_SAX, VIBRAPHONE), sections={
        "A": ("F6 D7 G7 C7 F7 Bb7 C7 F6",
              "cA zF D2 FA | z^F Ac d2 c2 | BG zF D2 FG | z_B AG E2 z2 |"
              "A2 c_e zd cA | _A2 F2 zD F_A | G2 _BG zE DE | F4 z4"),
        "B": ("Am7b5 D7b9 Gm6 Gm6 Bbm6 F6 G7 C7",
              "_e3c zA GA | c2 A^F z2 _ED | G3_B d2 ed | z8 |"
              "_d3_B zG FG | A2 cd z2 AF | B2 GF zD FG | c2 z2 z_B GE")}),
    # "Brass Knuckles"
    "music_fight_1": Tune(188, "AABA", lead=TRUMPET, soloists=(TENOR_SAX, CLARINET), driving=True, sections={
        "A": ("Cm6 Cm6 Fm6 Cm6 Ab7 G7b9 Cm6 G7b9",
              "G2 zG ^FG _EC | z2 c2 zG3 | _A2 z_A G_A FD | z2 _E2 zC3 |"
              "_E^F _Ac z_A ^F_E | DF GB z_A GF | _E2 C2 z4 | z2 G,B, DF _AF"),
        "B": ("C7b9 C7b9 Fm6 Fm6 D7 D7 G7b9 G7b9",
              "c3_B zG EG | _d4 c2 z2 | c3_A zF DF | _A6 z2 | d3c zA ^FA | c4 A2 z2 | B2 zB z2 d2 | G4 z4")}),
    # "Running Board"
    "music_fight_2": Tune(204, "AABA", lead=CLARINET, soloists=(TRUMPET, PIANO), driving=True, sections={
        "A": ("Am6 Am6 E7b9 E7b9 Am6 F7 E7b9 Am6",
              "EA Bc e2 ^de | z2 cA ^F4 | E^G Bd f2 ef | z2 dB ^G4 |"
              "Ac ea ze cA | _e2 cA zF Ac | B2 ^GE zF ED | A4 z4"),
        "B": ("Dm6 Dm6 Am6 Am6 B7 B7 E7b9 E7b9",
              "f2 zf z2 dB | A6 z2 | e2 ze z2 cA | ^F6 z2 | ^D^F AB ^d2 B2 | zA ^F^D B,4 | E2 z^G z2 Bd | e2 z6")}),
    # "Twelve Bars, No Windows"
    "music_fight_3": Tune(172, "AA", lead=ALTO_SAX, soloists=(MUTED_TRUMPET, PIANO), driving=True, sections={
        "A": ("Gm7 Gm7 Gm7 G7b9 Cm7 Cm7 Gm7 Gm7 Eb7 D7b9 Gm7 D7b9",
              "G2 _BG _dc _BG | zF G2 z4 | G2 _BG _dc _Bd | zf d2 B2 z2 |"
              "c2 _ec ^ff _ec | z_B c2 z4 | d2 zd c_B GF | G4 z4 |"
              "_d3_B zG _B_d | c3A z^F _ED | G2 z_B zG3 | z4 D^F Ac")}),
    # "Last Ferry Out"
    "music_fight_4": Tune(196, "AABA", lead=MUTED_TRUMPET, soloists=(ALTO_SAX, VIBRAPHONE), driving=True, sections={
        "A": ("Em6 Em6 C7 C7 F#m7b5 B7b9 Em6 B7b9",
              "B3^A B2 G2 | zE GB ^c2 z2 | _B3A _B2 G2 | zE G_B d2 z2 |"
              "c2 Ac e2 cA | ^d2 c2 zA ^F^D | E2 G2 zE3 | z4 ^FA c^A"),
        "B": ("Am7 D7 G6 G6 F#m7b5 B7b9 C7 B7b9",
              "e4 zc AG | ^F2 A2 c2 e2 | d4 zB GE | D6 z2 | c4 zA ^FE | ^D2 ^F2 A2 c2 | _B2 z_B z2 G2 | B2 z6")}),
}
