#pragma once
// The writer's working state shared by the two report bodies: the box, the run state of the
// checks and the formatting steps of the report's lines.
#include <functional>
#include <string>
#include <vector>

#include "modules/continuous_beam/report/trave_con_relazione.h"

namespace dunor::relazione {

// The ruler line on the report's left ruler.
void RigaRighello(platform::PictureBox& p);

class Scrittore {
public:
    Scrittore(platform::RichTextBox& box, const ContestoRelazione& c, const char* tag);

    void testo(const std::string& s);
    void acapo(int k);
    // One tab stop at `pixel` of the box (567 twips to 40 pixels).
    void tab(int pixel);
    void grassetto(bool v);
    void corsivo(bool v);
    void dimensione(double pt);
    void centrato();
    void sinistra();
    void pedice(const std::string& s);
    void simbolo(const std::string& s);
    int TS() const;
    int TM() const;
    int TV() const;
    std::string Ucm2() const;
    std::string Um() const;
    std::string U() const;
    static std::string W(double v);
    static std::string W2(double v);
    static std::string F(double v, const char* pattern);

    // The check of the next line: a failure is counted (unless conta is false), the comparison
    // sign becomes " > " and the line is bold light red up to fine_riga.
    void verifica(bool fallisce, bool conta = true);
    void fine_riga();
    // One step under the trap: a failure is logged with the writer's tag and the step number,
    // and the report goes on.
    void passo(int n, const std::function<void()>& f);
    void immagine(const std::string& suffisso);

    std::string appoggio3(int s) const;
    // The stirrup text at one eighth of span s from its left (or right) end, with the side-bar
    // text and the stirrup area of that end.
    std::string staffe_sezione(int s, bool sinistra, std::string* parete, double* asw) const;
    double volume() const;  // m³ of concrete of the spans and cantilevers
    // The four lines of the quantities: steel weight, concrete volume, steel percentage by
    // weight and steel weight per m³ of concrete.
    void quantita(const std::string& acciaio, const std::string& cls);

    void inizio();
    void titolo_modulo(bool ta);
    void schema_statico();
    // An image centred in a paragraph of its own; the text after it goes on from the left.
    void figura(const std::string& suffisso);
    // The bending moment and shear diagrams, centred.
    void diagrammi();
    // The load tables of one version: the distributed loads when asked, the forces and the
    // couples where the beam has any.
    void tabelle_carichi(char versione, bool distribuiti);
    EsitoRelazione chiusura();

    platform::RichTextBox& box;
    const ContestoRelazione& c;
    const RisultatiTrave& r;
    TabelleTrave tabelle;
    struct Carichi {
        bool distribuiti = false, forze = false, coppie = false;
    };
    const Carichi presenti;  // the kinds of load on the spans and cantilevers
    std::string segno = " < ";
    int fallimenti = 0;
    std::vector<std::string> mancanti;

private:
    const char* tag;
    bool grassetto_ = false, grassetto_prima_ = false, marcato_ = false;
};

}  // namespace dunor::relazione
