# Textes des écrans en français.
# Les écrans utilisent aussi des messages du moteur : tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* et resumo-*.

## Barre du haut
tb-privado = Ce que vous collez ne quitte pas l'ordinateur
tb-idioma = Langue
tb-tema = Thème clair/sombre
tb-minimizar = Réduire
tb-maximizar = Agrandir
tb-fechar = Fermer

## Menu latéral
nav-secoes = Sections
nav-conferir = Vérifier
nav-conferir-sub = Message, lien, e-mail, boleto, PIX
nav-jacai = Je me suis fait arnaquer
nav-jacai-sub = Que faire maintenant, étape par étape
nav-historico = Historique
nav-historico-sub = Vérifications de cet ordinateur
nav-dicas = Se protéger
nav-dicas-sub = Six règles qui évitent presque toutes les arnaques
rail-versao = version { $versao }

## Vérifier
conf-eyebrow = Vérifier avant de cliquer ou de payer
conf-titulo = Vous avez reçu quelque chose de bizarre ? Collez-le ici et voyez les signes d'arnaque
conf-lead = Message WhatsApp ou SMS, lien, e-mail, ligne numérique du boleto, code PIX copier-coller ou clé PIX. L'application vérifie sur votre ordinateur et explique chaque signe, sans ouvrir le lien et sans rien envoyer sur internet.
conf-entrada = Ce que vous avez reçu
conf-entrada-ph =
    Ex. : Coucou maman, j'ai changé de numéro. Tu peux me faire un PIX urgent ?
    Ou : https://rastreio-correios.entrega-retida.top/pagar-taxa
    Ou la ligne du boleto : 34191.79001 01043.510047 ...
conf-colado-titulo = Texte collé ({ $tamanho })
conf-colado-texto = Trop volumineux pour être affiché ici, mais il sera vérifié en entier, avec ce que vous tapez en dessous.
conf-colado-limpar = Effacer
conf-colando = Collage du texte…
conf-valor = Combien pensiez-vous payer ? (facultatif)
conf-conferir = Vérifier
conf-abrir-arquivo = Ouvrir un e-mail ou un boleto
conf-arquivos = E-mail enregistré (.eml), boleto en PDF ou discussion exportée (.txt)
prom-1-titulo = Rien ne part sur internet
prom-1-texto = La vérification se fait sur l'ordinateur. Le lien n'est pas ouvert et la pièce jointe n'est pas exécutée.
prom-2-titulo = Chaque signe expliqué
prom-2-texto = Vous voyez pourquoi, et le passage qui a attiré l'attention, pour décider au calme.
prom-3-titulo = Pas de fausse certitude
prom-3-texto = L'application ne dit jamais que quelque chose est « sûr » : au mieux, qu'elle n'a trouvé aucun signe connu.

## Erreurs
err-vazio = Collez le message, le lien, la ligne du boleto ou le code PIX dans le cadre.
err-nao-existe = { $nome } est introuvable. A-t-il été déplacé ou supprimé ?
err-leitura = Impossible de lire { $nome } ({ $mensagem }).
err-leitura-arquivo = Impossible de lire le fichier ({ $mensagem }).
err-gravacao = Impossible d'enregistrer { $nome } : { $mensagem }.
err-formato = { $nome } : { $mensagem }.
err-formato-texto = Texte collé : { $mensagem }.
err-rede = Impossible de consulter internet ({ $mensagem }). Le reste de la vérification reste valable.
err-apagar-historico = Impossible d'effacer l'historique : { $mensagem }.
err-abrir-relatorio = Le rapport a été enregistré dans { $caminho }, mais il n'a pas pu être ouvert ({ $mensagem }). Ouvrez le fichier depuis votre navigateur ou votre gestionnaire de fichiers.

## Résultat
res-eyebrow = Résultat de la vérification · { $tipo }
res-titulo-alto = Ceci ressemble à une arnaque
res-titulo-atencao = Vérifiez avant d'agir
res-titulo-sem-sinais = Nous n'avons trouvé aucun signe d'arnaque
res-jacai-titulo = Vous avez déjà cliqué, payé ou donné des informations ?
res-jacai-texto = N'ayez pas honte : les arnaques trompent tout le monde. Agir vite augmente les chances de récupérer l'argent.
res-jacai-botao = Voir que faire maintenant
res-por-que = Pourquoi
res-o-que-fazer = Que faire
res-idade-titulo = Depuis quand ce site existe-t-il ?
res-idade-texto = Les sites d'arnaque ne vivent souvent que quelques jours. La consultation utilise internet et n'envoie que le nom de domaine, jamais le message.
res-consultar = Consulter
res-salvo-antes = Rapport enregistré dans
res-salvo-depois = . Vous pouvez l'imprimer ou l'envoyer à votre famille, à la banque ou à la police.
res-abrir = Ouvrir
res-nenhum-link = Aucun lien n'a été ouvert
res-salvar = Enregistrer le rapport
res-outra = Vérifier autre chose
# Nom proposé pour le fichier du rapport (sans l'extension .html).
res-nome-relatorio = Vérification d'arnaque { $data }

## Arnaque subie et conseils
jacai-titulo = Du calme : vous pouvez agir, et le plus tôt sera le mieux
jacai-lead = Suivez ce qui s'applique à votre cas.
dicas-titulo = Six règles qui évitent presque toutes les arnaques
dicas-lead = Presque toutes les arnaques utilisent les mêmes ficelles : la précipitation, une demande de code ou d'argent et un lien qui imite une entreprise. Ces règles les déjouent toutes.
dica-1-titulo = Méfiez-vous de l'urgence
dica-1-texto = Délais de quelques heures, menaces de blocage et « dernière chance » servent à vous empêcher de réfléchir. Un vrai créancier attend que vous vérifiiez.
dica-2-titulo = Codes et mots de passe n'appartiennent qu'à vous
dica-2-texto = Banques, magasins, applications et administrations ne demandent jamais le code reçu par SMS, le mot de passe ou le jeton. Qui le demande est un escroc, toujours.
dica-3-titulo = Nouveau numéro ? Appelez l'ancien
dica-3-texto = Un proche avec un nouveau numéro qui demande de l'argent : appelez le numéro que vous aviez déjà, ou posez une question que lui seul connaît.
dica-4-titulo = Passez par l'application, pas par le lien
dica-4-texto = Pour voir une facture, un colis ou un achat suspect, ouvrez l'application officielle ou tapez l'adresse vous-même.
dica-5-titulo = Lisez le nom avant de confirmer
dica-5-texto = Pour un PIX ou un boleto, l'application de la banque indique qui va recevoir l'argent. Si ce n'est pas la personne attendue, annulez.
dica-6-titulo = Personne n'a besoin d'accéder à votre téléphone
dica-6-texto = Aucune banque ne demande d'installer une application, de partager l'écran ou de virer l'argent sur un « compte sécurisé ».

## Historique
hist-titulo = Vérifications de cet ordinateur
hist-lead = Les { $n } dernières sont gardées ici seulement, pour les montrer à quelqu'un ou enregistrer le rapport plus tard.
hist-vazio = Aucune vérification pour l'instant.
hist-apagar = Effacer l'historique

## Fenêtres de fichiers
dlg-escolher-titulo = Choisissez l'e-mail, le boleto ou la discussion
dlg-escolher-filtro = E-mail, boleto ou texte
dlg-salvar-titulo = Enregistrer le rapport sous
dlg-salvar-filtro = Page web (HTML)
# Nom du fichier d'exemple (seulement hors de l'application, pour voir les écrans).
ex-arquivo-email = Votre carte va être bloquée
