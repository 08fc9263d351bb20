# Textos de las pantallas en español.
# Las pantallas también usan mensajes del motor: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* y resumo-*.

## Barra superior
tb-privado = Lo que pegas no sale del ordenador
tb-idioma = Idioma
tb-tema = Tema claro/oscuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Cerrar

## Menú lateral
nav-secoes = Secciones
nav-conferir = Comprobar
nav-conferir-sub = Mensaje, enlace, correo, boleto, PIX
nav-jacai = Caí en la estafa
nav-jacai-sub = Qué hacer ahora, paso a paso
nav-historico = Historial
nav-historico-sub = Comprobaciones de este ordenador
nav-dicas = Cómo protegerte
nav-dicas-sub = Seis reglas que evitan casi todas las estafas
rail-versao = versión { $versao }

## Comprobar
conf-eyebrow = Comprueba antes de hacer clic o pagar
conf-titulo = ¿Recibiste algo raro? Pégalo aquí y mira las señales de estafa
conf-lead = Mensaje de WhatsApp o SMS, enlace, correo, línea digitable del boleto, código PIX copia y pega o clave PIX. La app lo comprueba en tu ordenador y explica cada señal, sin abrir el enlace y sin enviar nada a internet.
conf-entrada = Lo que recibiste
conf-entrada-ph =
    Ej.: Hola mamá, cambié de número. ¿Me haces un PIX urgente?
    O: https://rastreio-correios.entrega-retida.top/pagar-taxa
    O la línea del boleto: 34191.79001 01043.510047 ...
conf-colado-titulo = Texto pegado ({ $tamanho })
conf-colado-texto = Es demasiado grande para mostrarlo aquí, pero se comprobará entero, junto con lo que escribas debajo.
conf-colado-limpar = Borrar
conf-colando = Pegando el texto…
conf-valor = ¿Cuánto esperabas pagar? (opcional)
conf-conferir = Comprobar
conf-abrir-arquivo = Abrir correo o boleto
conf-arquivos = Correo guardado (.eml), boleto en PDF o chat exportado (.txt)
prom-1-titulo = Nada va a internet
prom-1-texto = La comprobación se hace en el ordenador. El enlace no se abre y el adjunto no se ejecuta.
prom-2-titulo = Cada señal explicada
prom-2-texto = Ves el porqué y el fragmento que llamó la atención, para decidir con calma.
prom-3-titulo = Sin falsas certezas
prom-3-texto = La app nunca dice que algo es "seguro": como mucho, que no encontró señales conocidas.

## Errores
err-vazio = Pega el mensaje, el enlace, la línea del boleto o el código PIX en el recuadro.
err-nao-existe = No encontramos { $nome }. ¿Se movió o se borró?
err-leitura = No se pudo leer { $nome } ({ $mensagem }).
err-leitura-arquivo = No se pudo leer el archivo ({ $mensagem }).
err-gravacao = No se pudo guardar { $nome }: { $mensagem }.
err-formato = { $nome }: { $mensagem }.
err-formato-texto = Texto pegado: { $mensagem }.
err-rede = No se pudo consultar internet ({ $mensagem }). El resto de la comprobación sigue valiendo.
err-apagar-historico = No se pudo borrar el historial: { $mensagem }.
err-abrir-relatorio = El informe se guardó en { $caminho }, pero no se pudo abrir ({ $mensagem }). Abre el archivo desde tu navegador o tu gestor de archivos.

## Resultado
res-eyebrow = Resultado de la comprobación · { $tipo }
res-titulo-alto = Esto tiene pinta de estafa
res-titulo-atencao = Confirma antes de actuar
res-titulo-sem-sinais = No encontramos señales de estafa
res-jacai-titulo = ¿Ya hiciste clic, pagaste o diste datos?
res-jacai-texto = No te avergüences: las estafas engañan a todo el mundo. Actuar rápido aumenta la posibilidad de recuperar el dinero.
res-jacai-botao = Ver qué hacer ahora
res-por-que = Por qué
res-o-que-fazer = Qué hacer
res-idade-titulo = ¿Desde cuándo existe el sitio?
res-idade-texto = Los sitios de estafa suelen tener días de vida. La consulta usa internet y envía solo el nombre del dominio, nunca el mensaje.
res-consultar = Consultar
res-salvo-antes = Informe guardado en
res-salvo-depois = . Puedes imprimirlo o enviarlo a tu familia, al banco o a la policía.
res-abrir = Abrir
res-nenhum-link = No se abrió ningún enlace
res-salvar = Guardar informe
res-outra = Comprobar otra cosa
# Nombre sugerido para el archivo del informe (sin la extensión .html).
res-nome-relatorio = Comprobación de estafa { $data }

## Caí en la estafa y consejos
jacai-titulo = Calma: puedes actuar, y cuanto antes mejor
jacai-lead = Sigue lo que se aplique a tu caso.
dicas-titulo = Seis reglas que evitan casi todas las estafas
dicas-lead = Casi todas las estafas usan las mismas tácticas: prisa, una petición de código o de dinero y un enlace que imita a una empresa. Estas reglas las desmontan todas.
dica-1-titulo = Desconfía de la prisa
dica-1-texto = Plazos de horas, amenazas de bloqueo y "última oportunidad" sirven para que no pienses. Quien cobra de verdad espera a que lo confirmes.
dica-2-titulo = El código y la contraseña son solo tuyos
dica-2-texto = Bancos, tiendas, apps y el gobierno nunca piden el código del SMS, la contraseña ni el token. Quien los pide es un estafador, siempre.
dica-3-titulo = ¿Número nuevo? Llama al antiguo
dica-3-texto = Un familiar con número nuevo que pide dinero: llama al número que ya tenías o pregúntale algo que solo él sabría.
dica-4-titulo = Entra por la app, no por el enlace
dica-4-texto = Para ver un cobro, un paquete o una compra sospechosa, abre la app oficial o escribe tú mismo la dirección.
dica-5-titulo = Lee el nombre antes de confirmar
dica-5-texto = En el PIX y en el boleto, la app del banco muestra quién va a recibir. Si no es quien esperas, cancela.
dica-6-titulo = Nadie necesita acceso a tu móvil
dica-6-texto = Ningún banco pide instalar una app, compartir la pantalla o transferir a una "cuenta segura".

## Historial
hist-titulo = Comprobaciones de este ordenador
hist-lead = Las últimas { $n } se guardan solo aquí, para que se las muestres a alguien o guardes el informe después.
hist-vazio = Todavía no hay comprobaciones.
hist-apagar = Borrar el historial

## Ventanas de archivo
dlg-escolher-titulo = Elige el correo, el boleto o el chat
dlg-escolher-filtro = Correo, boleto o texto
dlg-salvar-titulo = Guardar el informe como
dlg-salvar-filtro = Página (HTML)
# Nombre del archivo de ejemplo (solo fuera de la app, para ver las pantallas).
ex-arquivo-email = Tu tarjeta será bloqueada
