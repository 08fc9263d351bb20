# Bildschirmtexte auf Deutsch.
# Die Bildschirme nutzen auch Meldungen der Engine: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* und resumo-*.

## Titelleiste
tb-privado = Was Sie einfügen, verlässt den Computer nicht
tb-idioma = Sprache
tb-tema = Helles/dunkles Design
tb-minimizar = Minimieren
tb-maximizar = Maximieren
tb-fechar = Schließen

## Seitenleiste
nav-secoes = Bereiche
nav-conferir = Prüfen
nav-conferir-sub = Nachricht, Link, E-Mail, Boleto, PIX
nav-jacai = Ich bin reingefallen
nav-jacai-sub = Was jetzt zu tun ist, Schritt für Schritt
nav-historico = Verlauf
nav-historico-sub = Prüfungen auf diesem Computer
nav-dicas = So schützen Sie sich
nav-dicas-sub = Sechs Regeln gegen fast jeden Betrug
rail-versao = Version { $versao }

## Prüfen
conf-eyebrow = Prüfen, bevor Sie klicken oder zahlen
conf-titulo = Etwas Merkwürdiges erhalten? Hier einfügen und Betrugsanzeichen sehen
conf-lead = WhatsApp- oder SMS-Nachricht, Link, E-Mail, Boleto-Zahlenzeile, PIX-Code zum Kopieren oder PIX-Schlüssel. Die App prüft auf Ihrem Computer und erklärt jedes Anzeichen, ohne den Link zu öffnen und ohne etwas ins Internet zu senden.
conf-entrada = Was Sie erhalten haben
conf-entrada-ph =
    Z. B.: Hallo Mama, ich habe eine neue Nummer. Kannst du mir dringend ein PIX schicken?
    Oder: https://rastreio-correios.entrega-retida.top/pagar-taxa
    Oder die Boleto-Zeile: 34191.79001 01043.510047 ...
conf-colado-titulo = Eingefügter Text ({ $tamanho })
conf-colado-texto = Zu groß, um ihn hier anzuzeigen, aber er wird vollständig geprüft, zusammen mit dem, was Sie darunter tippen.
conf-colado-limpar = Entfernen
conf-colando = Text wird eingefügt…
conf-valor = Wie viel wollten Sie zahlen? (optional)
conf-conferir = Prüfen
conf-abrir-arquivo = E-Mail oder Boleto öffnen
conf-arquivos = Gespeicherte E-Mail (.eml), Boleto als PDF oder exportierter Chat (.txt)
prom-1-titulo = Nichts geht ins Internet
prom-1-texto = Die Prüfung läuft auf dem Computer. Der Link wird nicht geöffnet und der Anhang nicht ausgeführt.
prom-2-titulo = Jedes Anzeichen erklärt
prom-2-texto = Sie sehen den Grund und die auffällige Stelle, um in Ruhe zu entscheiden.
prom-3-titulo = Keine falsche Gewissheit
prom-3-texto = Die App sagt nie, dass etwas „sicher“ ist: höchstens, dass sie keine bekannten Anzeichen gefunden hat.

## Fehler
err-vazio = Fügen Sie die Nachricht, den Link, die Boleto-Zeile oder den PIX-Code in das Feld ein.
err-nao-existe = { $nome } wurde nicht gefunden. Wurde die Datei verschoben oder gelöscht?
err-leitura = { $nome } konnte nicht gelesen werden ({ $mensagem }).
err-leitura-arquivo = Die Datei konnte nicht gelesen werden ({ $mensagem }).
err-gravacao = { $nome } konnte nicht gespeichert werden: { $mensagem }.
err-formato = { $nome }: { $mensagem }.
err-formato-texto = Eingefügter Text: { $mensagem }.
err-rede = Das Internet konnte nicht abgefragt werden ({ $mensagem }). Der Rest der Prüfung gilt weiterhin.
err-apagar-historico = Der Verlauf konnte nicht gelöscht werden: { $mensagem }.
err-abrir-relatorio = Der Bericht wurde unter { $caminho } gespeichert, konnte aber nicht geöffnet werden ({ $mensagem }). Öffnen Sie die Datei in Ihrem Browser oder Dateimanager.

## Ergebnis
res-eyebrow = Prüfergebnis · { $tipo }
res-titulo-alto = Das sieht nach Betrug aus
res-titulo-atencao = Erst prüfen, dann handeln
res-titulo-sem-sinais = Wir haben keine Betrugsanzeichen gefunden
res-jacai-titulo = Schon geklickt, bezahlt oder Daten weitergegeben?
res-jacai-texto = Schämen Sie sich nicht: Betrug trifft jeden. Schnelles Handeln erhöht die Chance, das Geld zurückzubekommen.
res-jacai-botao = Sehen, was jetzt zu tun ist
res-por-que = Warum
res-o-que-fazer = Was zu tun ist
res-idade-titulo = Seit wann gibt es die Website?
res-idade-texto = Betrugsseiten leben oft nur wenige Tage. Die Abfrage nutzt das Internet und sendet nur den Domainnamen, nie die Nachricht.
res-consultar = Abfragen
res-salvo-antes = Bericht gespeichert unter
res-salvo-depois = . Sie können ihn drucken oder an Familie, Bank oder Polizei schicken.
res-abrir = Öffnen
res-nenhum-link = Kein Link wurde geöffnet
res-salvar = Bericht speichern
res-outra = Etwas anderes prüfen
# Vorgeschlagener Dateiname des Berichts (ohne die Endung .html).
res-nome-relatorio = Betrugsprüfung { $data }

## Reingefallen und Tipps
jacai-titulo = Ruhe bewahren: Sie können handeln, und je früher, desto besser
jacai-lead = Folgen Sie dem, was auf Ihren Fall zutrifft.
dicas-titulo = Sechs Regeln gegen fast jeden Betrug
dicas-lead = Fast jeder Betrug nutzt dieselben Tricks: Eile, die Bitte um einen Code oder um Geld und einen Link, der ein Unternehmen nachahmt. Diese Regeln entlarven sie alle.
dica-1-titulo = Misstrauen Sie der Eile
dica-1-texto = Fristen von wenigen Stunden, angedrohte Sperren und „letzte Chance“ sollen Sie am Nachdenken hindern. Wer wirklich Geld fordert, wartet, bis Sie es geprüft haben.
dica-2-titulo = Code und Passwort gehören nur Ihnen
dica-2-texto = Banken, Geschäfte, Apps und Behörden fragen nie nach dem SMS-Code, dem Passwort oder dem Token. Wer danach fragt, ist ein Betrüger, immer.
dica-3-titulo = Neue Nummer? Rufen Sie die alte an
dica-3-texto = Ein Angehöriger mit neuer Nummer bittet um Geld: Rufen Sie die Nummer an, die Sie schon hatten, oder fragen Sie etwas, das nur er wissen kann.
dica-4-titulo = Über die App, nicht über den Link
dica-4-texto = Um eine Rechnung, ein Paket oder einen verdächtigen Kauf zu sehen, öffnen Sie die offizielle App oder tippen Sie die Adresse selbst ein.
dica-5-titulo = Lesen Sie den Namen vor dem Bestätigen
dica-5-texto = Bei PIX und Boleto zeigt die Bank-App, wer das Geld erhält. Ist es nicht der Erwartete, brechen Sie ab.
dica-6-titulo = Niemand braucht Zugriff auf Ihr Handy
dica-6-texto = Keine Bank verlangt, eine App zu installieren, den Bildschirm zu teilen oder auf ein „sicheres Konto“ zu überweisen.

## Verlauf
hist-titulo = Prüfungen auf diesem Computer
hist-lead = Die letzten { $n } werden nur hier gespeichert, damit Sie sie jemandem zeigen oder den Bericht später speichern können.
hist-vazio = Noch keine Prüfungen.
hist-apagar = Verlauf löschen

## Dateidialoge
dlg-escolher-titulo = Wählen Sie die E-Mail, den Boleto oder den Chat
dlg-escolher-filtro = E-Mail, Boleto oder Text
dlg-salvar-titulo = Bericht speichern unter
dlg-salvar-filtro = Webseite (HTML)
# Name der Beispieldatei (nur außerhalb der App, um die Bildschirme anzusehen).
ex-arquivo-email = Ihre Karte wird gesperrt
