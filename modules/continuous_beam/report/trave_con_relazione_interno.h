#pragma once
// The writer's working state shared by the two report bodies: the common frame of the report's
// lines with the beam's results, tables and quantities.
#include <string>
#include <vector>

#include "common/report/cornice_relazione.h"
#include "modules/continuous_beam/report/trave_con_relazione.h"

namespace dunor::relazione {

class Scrittore : public ScrittoreRelazione {
public:
    Scrittore(platform::RichTextBox& box, const ContestoRelazione& c, const char* tag);

    std::string appoggio3(int s) const;
    // The stirrup text at one eighth of span s from its left (or right) end, with the side-bar
    // text and the stirrup area of that end.
    std::string staffe_sezione(int s, bool sinistra, std::string* parete, double* asw) const;
    double volume() const;  // m³ of concrete of the spans and cantilevers
    // The four lines of the quantities: steel weight, concrete volume, steel percentage by
    // weight and steel weight per m³ of concrete.
    void quantita(const std::string& acciaio, const std::string& cls);

    void titolo_modulo(bool ta);
    void schema_statico();
    // The bending moment and shear diagrams, centred.
    void diagrammi();
    // The load tables of one version: the distributed loads when asked, the forces and the
    // couples where the beam has any.
    void tabelle_carichi(char versione, bool distribuiti);

    const ContestoRelazione& c;
    const RisultatiTrave& r;
    TabelleTrave tabelle;
    struct Carichi {
        bool distribuiti = false, forze = false, coppie = false;
    };
    const Carichi presenti;  // the kinds of load on the spans and cantilevers

protected:
    FontRelazione& font() override { return tabelle.Font; }
};

}  // namespace dunor::relazione
