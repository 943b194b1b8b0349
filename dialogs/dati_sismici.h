#pragma once
// The seismic site dialog (DatiSismici) as its callers meet it, through ValoriSismici: what its
// controls restore when it opens, and every slot it writes when the user confirms. Cancelling
// writes nothing. The site search and the spectrum belong to the dialog; here they arrive as
// the values it computed.
#include <string>

namespace dunor {

// The controls restored from slots 0, 2 … 11 and 25 … 30.
struct ControlliDatiSismici {
    int Ricerca = 0;                  // 0 coordinates, 1 municipality, 2 ISTAT code, 3 islands
    std::string Longitudine, Latitudine;       // 2, 3
    int PosizioneComune = 0, PosizioneCodice = 0, PosizioneIsola = 0;  // 4, 5, 6
    std::string VitaNominale;                  // 7
    std::string StatoLimite;                   // 8: "SLV --> Pvr=10%", "SLD --> Pvr=63%" …
    std::string CategoriaSuolo;                // 9: "A" … "E"
    std::string CategoriaTopografica;          // 10: "T1" … "T4"
    std::string ValoreTopografico;             // 11
    std::string Smorzamento;                   // 25
    std::string FattoreStruttura1, FattoreStruttura2;  // 26, 27
    int RegolaritaAltezza = 0;                 // 28: 0 or 1
    std::string Periodo;                       // 29
    int TipoSpettro = 0;                       // 30: position in the list of spectra
};

// The values the dialog computed for the site: the slots it defines itself.
struct CalcoliDatiSismici {
    double Slot12 = 0;
    double Ss = 0;    // 13 stratigraphic amplification
    double St = 0;    // 14 topographic amplification
    double Cc = 0;    // 15 coefficient of the corner period
    double Ag = 0;    // 16 peak acceleration on rock, as the hazard table gives it
    double F0 = 0;    // 17 spectral amplification
    double Tc = 0;    // 18 reference corner period
    double Slot20 = 0;
    double Ordinate[3] = {0, 0, 0};  // 31 horizontal, 32, 33 spectral ordinates at the period
    std::string Comune;              // 34
    std::string ClasseUso;           // 35: "I" … "IV"
};

// On load: the controls from ValoriSismici (an empty slot gives 0 or an empty text).
ControlliDatiSismici RipristinaDatiSismici();

// OK: writes slots 0 … 37. Besides the controls and the computed values:
//   19 peak ground acceleration 16 × 13 × 14;
//   1  slope-stability reduction by a = slot 16 / 10: 0.20 for a ≤ 0.1; 0.27 (soil "A") or
//      0.24 for a ≤ 0.2; 0.30 ("A") or 0.28 above;
//   21, 22 the wall's kh = slot 19 / 10 × 1 for a basement wall, × 0.38 for "SLV --> Pvr=10%",
//      × 0.47 for "SLD --> Pvr=63%" (× 1 for any other limit state), and kv = kh / 2;
//   23, 24 the slope's kh = slot 1 × slot 19 / 10 and kv = kh / 2;
//   36 the number 50; 37 the product 13 × 14.
void ConfermaDatiSismici(const ControlliDatiSismici& c, const CalcoliDatiSismici& v,
                         bool muro_di_cantina);

}  // namespace dunor
