# Marlowen Korvane: frases del motor de análisis, en español.
# Solo la interfaz cambia de idioma: las frases de estafa que busca el motor se quedan en el código,
# y boleto, PIX, CPF y CNPJ son brasileños en todos los idiomas.

## Tipos de lo que se revisó

tipo-mensagem = Mensaje
tipo-link = Enlace
tipo-email = Correo electrónico
tipo-boleto = Boleto
tipo-pix = Código PIX
tipo-chave-pix = Clave PIX
tipo-dominio = Dominio

## Resultado

resumo-alto = Señales fuertes de estafa. No haga clic, no pague y no comparta códigos ni contraseñas.
resumo-atencao = Hay señales de alerta. Confirme por otra vía antes de hacer clic, pagar o responder.
resumo-sem-sinais = No encontramos señales conocidas de estafa. Eso no garantiza que sea seguro: ante la duda, confirme por el canal oficial.
risco-alto = Riesgo alto
risco-atencao = Atención
risco-sem-sinais = Ninguna señal conocida
gravidade-grave = Grave
gravidade-atencao = Atención
gravidade-bom = A favor
gravidade-info = Información

## Consejos

conselho-geral = Ante la duda, no responda por el mismo canal. Busque usted mismo el contacto oficial (la app del banco, la web escrita a mano, el número del dorso de la tarjeta) y pregunte.
conselho-ligar-numero-antigo = Llame a la persona al número que ya tenía, con una llamada de voz y no por mensaje. No pague a un número nuevo sin hablar con ella.
conselho-falsa-central = Cuelgue y llame usted mismo al banco, al número del dorso de la tarjeta o desde su app. Un banco nunca pide mover dinero a una supuesta cuenta segura.
conselho-codigo = No le dé el código a nadie. En WhatsApp, active la verificación en dos pasos en Ajustes > Cuenta > Verificación en dos pasos.
conselho-encomenda = Siga el paquete escribiendo usted mismo el código de seguimiento en la web o la app oficial de Correos o de la empresa de transporte.
conselho-nao-abra-links = No abra los enlaces del mensaje. Si lo necesita, entre en la web o la app oficial por su cuenta.
conselho-beneficiario = Antes de pagar, lea en la app del banco el nombre y el CNPJ de quien recibe (el beneficiario). Si no es la empresa que le cobró, no pague y obtenga un duplicado en su web o app oficial.
conselho-beneficiario-arrecadacao = Antes de pagar, compruebe en la app del banco el nombre de la empresa o del organismo que recibe. Las facturas de luz, agua e impuestos tienen duplicado en la web oficial.
conselho-confirmar-pix = Antes de confirmar el PIX, lea en la app del banco el nombre y el CPF o CNPJ de quien recibe. Cancele si no es quien usted espera.
conselho-anexos = No abra adjuntos de correos sospechosos. Si el asunto es importante, entre en la web o la app de la empresa por su cuenta.
conselho-endereco-oficial = Para hablar con { $marca }, escriba usted mismo la dirección oficial ({ $oficial }) o use la app oficial.
conselho-endereco-verdadeiro = La dirección verdadera de { $marca } es { $oficial }. No entre por el enlace.
conselho-nao-instale = No instale aplicaciones recibidas por enlace. Descárguelas solo de la tienda oficial (Google Play, App Store) o de la web oficial escrita por usted.
conselho-ja-abriu-link = Si ya abrió el enlace y escribió una contraseña o datos de la tarjeta, cambie la contraseña ahora y avise al banco al número del dorso de la tarjeta.

## Tácticas de los mensajes

sinal-urgencia-titulo = Prisa y amenazas
sinal-urgencia-explicacao = Las estafas crean urgencia (hoy, bloqueo, última oportunidad) para que actúe antes de pensar. Las empresas serias dan plazo y ofrecen otros canales.
sinal-pede-codigo-titulo = Pide un código o una contraseña
sinal-pede-codigo-explicacao = Ningún banco, tienda, aplicación u organismo público pide el código que llegó por SMS, la contraseña o el token. Quien tiene el código entra en la cuenta: así roban cuentas de WhatsApp.
sinal-pede-dinheiro-titulo = Pide un pago o una transferencia
sinal-pede-dinheiro-explicacao = El mensaje pide un PIX, una transferencia, un boleto, una tarjeta regalo o criptomonedas. Antes de pagar, confirme con quien lo pide por otra vía (una llamada al número que ya tenía, la app oficial).
sinal-numero-novo-titulo = "Cambié de número"
sinal-numero-novo-explicacao = Alguien dice ser un familiar o un amigo con número nuevo. Es el inicio de la estafa más común en WhatsApp, que pronto se convierte en una petición de dinero.
sinal-premio-titulo = Premio, ganancia o dinero fácil
sinal-premio-explicacao = Un premio de un sorteo en el que no participó, ganancias garantizadas, ingresos extra fáciles o dinero olvidado son cebos. Para pagarlo, siempre piden una comisión o sus datos.
sinal-falsa-central-titulo = Habla en nombre del banco o de seguridad
sinal-falsa-central-explicacao = Una compra sospechosa, una central de seguridad y la actualización de datos son frases de la falsa central. Cuelgue y llame usted mismo al número del dorso de la tarjeta.
sinal-falsa-entrega-titulo = Paquete retenido o tasa de envío
sinal-falsa-entrega-explicacao = Los mensajes sobre un paquete retenido que cobran una tasa por enlace son falsos. Correos y las empresas de transporte solo cobran impuestos de importación en su web o app oficial, y casi nunca por SMS.
sinal-ameaca-oficial-titulo = Amenaza con una deuda, una multa o un documento
sinal-ameaca-oficial-explicacao = Un CPF cancelado, una multa, una deuda, un proceso judicial o una citación por mensaje son cebos. Los organismos públicos avisan por el portal oficial del gobierno o por carta, y nunca piden pagos por enlace en WhatsApp.
sinal-acesso-remoto-titulo = Pide instalar una aplicación o dar acceso
sinal-acesso-remoto-explicacao = Pedir que instale AnyDesk, TeamViewer o una "app de seguridad" es la estafa de la mano fantasma: con ella, el estafador controla el móvil y hace transferencias.
sinal-segredo-titulo = Pide secreto
sinal-segredo-explicacao = "No se lo cuentes a nadie" sirve para impedir que alguien de confianza descubra la estafa a tiempo.
sinal-emprego-facil-titulo = Empleo o tarea pagada demasiado fácil
sinal-emprego-facil-explicacao = Cobrar por dar me gusta a vídeos, valorar productos o hacer tareas es la estafa de las tareas: primero pagan cantidades pequeñas y después piden un depósito para liberar el resto.
sinal-sms-de-codigo-titulo = Parece el SMS con un código de acceso
sinal-sms-de-codigo-explicacao = Estos mensajes los envía la propia app o el banco. No le dé el código a nadie. Si usted no acaba de pedirlo, alguien intentó entrar en su cuenta: cambie la contraseña y active la verificación en dos pasos.
sinal-golpe-numero-novo-titulo = Guion de la estafa del número nuevo
sinal-golpe-numero-novo-explicacao = Un cambio de número seguido de una petición de dinero es la estafa del falso familiar. Antes de cualquier PIX, llame a la persona a su número antiguo o pregúntele algo que solo ella sabría.
sinal-dinheiro-com-pressa-titulo = Dinero con prisa
sinal-dinheiro-com-pressa-explicacao = Una petición de pago junto con prisa o secreto es la combinación más común en las estafas. Quien tiene una petición legítima espera a que usted confirme.
sinal-taxa-para-receber-titulo = Pagar para cobrar
sinal-taxa-para-receber-explicacao = Un premio, una indemnización o un dinero por cobrar que exige pagar antes una comisión es siempre una estafa: quien paga de verdad la descuenta del importe en lugar de cobrarla primero.
sinal-golpe-da-tarefa-titulo = Guion de la estafa de las tareas
sinal-golpe-da-tarefa-explicacao = Un trabajo fácil que pide un depósito, una recarga o subir de nivel para liberar las ganancias es una estafa. Ningún empleo le cobra por trabajar.
sinal-telefone-estrangeiro-titulo = Número de otro país
sinal-telefone-estrangeiro-explicacao = El número tiene el prefijo de otro país. Los estafadores usan números extranjeros en WhatsApp, mientras que familiares, bancos y tiendas en Brasil usan +55.

## Enlaces

sinal-link-ilegivel-titulo = Dirección extraña
sinal-link-ilegivel-explicacao = La dirección no sigue el formato normal de un enlace. No la copie ni la abra.
sinal-link-sem-destino-titulo = Dirección extraña
sinal-link-sem-destino-explicacao = No fue posible saber adónde lleva el enlace.
sinal-esquema-perigoso-titulo = No es un enlace a una página
sinal-esquema-perigoso-explicacao = La dirección ejecuta un comando o abre un archivo en lugar de abrir una web. No hay ningún motivo legítimo para enviar un enlace así.
sinal-arroba-no-link-titulo = La web real es la que va después de la @
sinal-arroba-no-link-explicacao = El navegador ignora todo lo que va antes de la @. Este enlace lleva a { $host }, no a "{ $usuario }".
sinal-ip-no-lugar-do-nome-titulo = Un número en lugar del nombre de la web
sinal-ip-no-lugar-do-nome-explicacao = Los bancos, las tiendas y los organismos públicos usan nombres. Un enlace que es solo un número (IP) suele llevar a una página improvisada.
sinal-dominio-oficial-titulo = Dirección oficial de { $marca }
sinal-dominio-oficial-explicacao = El enlace lleva a una web de la propia empresa. Aun así, un mensaje falso puede usar un enlace verdadero para parecer fiable: revise el resto del mensaje.
sinal-marca-em-dominio-alheio-titulo = Usa el nombre de { $marca } en una web que no es suya
sinal-marca-em-dominio-alheio-explicacao = La dirección contiene "{ $termo }", pero la web real es { $dominio }, que no es una dirección de { $marca }. Es el truco más común de las páginas falsas de bancos y tiendas.
sinal-dominio-parecido-titulo = Imita la dirección de { $marca }
sinal-dominio-parecido-explicacao = { $endereco } se parece a { $oficial }, pero no lo es: tiene una letra cambiada, de más o de otro alfabeto. Estas direcciones están hechas para engañar a quien lee deprisa.
sinal-outra-terminacao-titulo = Nombre de { $marca } con otra terminación
sinal-outra-terminacao-explicacao = La dirección oficial es { $oficial }; { $dominio } termina de otra forma y puede ser de otra persona.
sinal-letras-de-outro-alfabeto-titulo = Letras especiales en la dirección
sinal-letras-de-outro-alfabeto-explicacao = La dirección está escrita con letras especiales o de otro alfabeto ({ $endereco }). Puede ser legítimo en webs de otros países, pero también se usa para imitar nombres conocidos.
sinal-encurtador-titulo = Un enlace acortado oculta el destino
sinal-encurtador-explicacao = No se puede saber adónde lleva sin abrirlo. Las empresas serias rara vez envían enlaces acortados para pedir datos o pagos.
sinal-hospedagem-gratis-titulo = Página hecha en un servicio gratuito
sinal-hospedagem-gratis-explicacao = La dirección está en { $servico }, donde cualquiera crea una página en minutos. Los bancos y las tiendas no atienden a sus clientes con páginas así.
sinal-terminacao-suspeita-titulo = Terminación .{ $tld }
sinal-terminacao-suspeita-explicacao = Las direcciones que terminan en .{ $tld } son baratas y muy usadas en estafas. No es una prueba, pero pide cuidado.
sinal-muitos-subdominios-titulo = Dirección demasiado larga
sinal-muitos-subdominios-explicacao = El principio de la dirección ({ $comeco }) sirve para distraer: lo que cuenta es el final, { $dominio }.
sinal-sem-https-titulo = Sin conexión protegida (http)
sinal-sem-https-explicacao = El enlace empieza por http:// y no por https://. Nunca escriba contraseñas ni datos de la tarjeta en una página así.
sinal-porta-estranha-titulo = Dirección con número de puerto
sinal-porta-estranha-explicacao = El enlace usa el puerto { $porta }, algo raro en las webs de empresas.
sinal-baixa-programa-titulo = El enlace descarga un programa (.{ $ext })
sinal-baixa-programa-explicacao = Abrirlo instala o ejecuta un programa. Así es como los estafadores meten virus y programas de acceso remoto en el móvil o el ordenador.
sinal-baixa-compactado-titulo = El enlace descarga un archivo comprimido (.{ $ext })
sinal-baixa-compactado-explicacao = Los archivos comprimidos ocultan lo que hay dentro y se usan para enviar virus. Ábralo solo si esperaba ese archivo de alguien conocido.

## Antigüedad del dominio (consulta en internet)

sinal-idade-desconhecida-titulo = Antigüedad de { $dominio } desconocida
sinal-idade-desconhecida-explicacao = El registro del dominio no indicó la fecha de creación.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } se creó hoy
    [one] { $dominio } se creó hace { $dias } día
   *[other] { $dominio } se creó hace { $dias } días
}
sinal-dominio-novo-explicacao = Las webs de estafa se registran pocos días antes de usarse y desaparecen poco después. Una empresa conocida no tiene una web con menos de un mes.
sinal-dominio-recente-titulo = { $dominio } tiene menos de 6 meses
sinal-dominio-recente-explicacao = Se registró el { $data }. Una web reciente pide cuidado, sobre todo si dice ser de una empresa antigua.
sinal-dominio-antigo-titulo = { $dominio } existe desde hace más de 6 meses
sinal-dominio-antigo-explicacao = Se registró el { $data }. La antigüedad no prueba que sea de fiar, pero las estafas suelen usar dominios nuevos.
rede-dominio-invalido = dominio no válido: { $dominio }
rede-servico-respondeu = el servicio respondió { $status }

## Correo electrónico

email-de = De
sinal-nome-de-marca-remetente-alheio-titulo = Dice ser { $marca }, pero el correo viene de otro sitio
sinal-nome-de-marca-remetente-alheio-explicacao = El nombre que aparece es "{ $nome }", pero la dirección real es { $endereco }, que no es de { $marca }. Cualquiera puede elegir el nombre que aparece.
sinal-endereco-falso-no-nome-titulo = El nombre del remitente se hace pasar por otro correo
sinal-endereco-falso-no-nome-explicacao = El nombre muestra { $outro }, pero quien lo envió fue { $endereco }.
sinal-responder-para-outro-titulo = Si responde, la respuesta va a otra dirección
sinal-responder-para-outro-explicacao = El correo vino de { $remetente }, pero la respuesta va a { $resposta }. Los estafadores lo hacen para hablar con usted fuera de la dirección que fingen tener.
sinal-dmarc-falhou-titulo = El remitente no superó la comprobación (DMARC)
sinal-dmarc-falhou-explicacao = El servidor que recibió el correo lo comprobó y el dominio { $dominio } no autorizó este envío. Es una señal fuerte de remitente falsificado.
sinal-spf-dkim-falhou-titulo = El remitente no superó una de las comprobaciones
sinal-spf-dkim-falhou-explicacao = El servidor que recibió el correo no pudo confirmar que saliera de verdad del dominio del remitente (SPF o DKIM). Puede ser una mala configuración, pero también una falsificación.
sinal-remetente-aprovado-titulo = Remitente confirmado
sinal-remetente-aprovado-explicacao = El correo salió de verdad de { $dominio }, un dominio oficial. Aun así, revise lo que pide.
sinal-sem-verificacao-titulo = El archivo no trae la comprobación del remitente
sinal-sem-verificacao-explicacao = Sin la cabecera Authentication-Results no se puede saber si el remitente es verdadero. Al guardar el correo, use la opción de su servicio de correo que descarga el mensaje completo o muestra el original, para que conserve todas sus cabeceras.
sinal-link-disfarcado-titulo = El enlace muestra una web y lleva a otra
sinal-link-disfarcado-explicacao = El texto del enlace es { $mostrado }, pero al hacer clic lleva a { $destino }.
sinal-anexo-extensao-dupla-titulo = Adjunto disfrazado de documento
sinal-anexo-extensao-dupla-explicacao = "{ $nome }" parece un .{ $parece }, pero es un .{ $ext }. Es un truco clásico para ocultar virus.
sinal-anexo-perigoso-titulo = Adjunto .{ $ext }
sinal-anexo-perigoso-explicacao = Los archivos .{ $ext } ejecutan programas o abren páginas falsas de inicio de sesión. No abra "{ $nome }".
sinal-anexo-com-macro-titulo = Documento con macros
sinal-anexo-com-macro-explicacao = "{ $nome }" es un documento de Office con macros, que pueden instalar programas. No haga clic en "Habilitar contenido".
sinal-anexo-compactado-titulo = Adjunto comprimido
sinal-anexo-compactado-explicacao = "{ $nome }" oculta lo que hay dentro. Ábralo solo si esperaba ese archivo.

## Boleto

boleto-banco-fora-da-lista = banco no incluido en la app
boleto-tipo-bancario = Boleto bancario
boleto-tipo-arrecadacao = Factura de servicios o impuesto
boleto-valor-fora-da-linha = no figura en la línea
boleto-pdf-nao-abriu = no se pudo abrir el PDF (¿está dañado o protegido con contraseña?)
boleto-pdf-sem-linha = no encontramos la línea digitable en el texto del PDF. Copie la línea (los números encima del código de barras) y péguela en la app
boleto-pdf-sem-leitor = falta el lector de PDF que viene con la app o no se pudo iniciar; el problema no es su archivo. Reinstale la app
boleto-pdf-pesado-demais = el PDF es demasiado pesado para leerlo con seguridad. Copie la línea (los números encima del código de barras) y péguela en la app
segmento-prefeitura = Ayuntamiento
segmento-saneamento = Saneamiento (agua y alcantarillado)
segmento-energia = Electricidad y gas
segmento-telecomunicacoes = Telecomunicaciones
segmento-governo = Organismo del gobierno
segmento-carne = Talonario de pagos u otra empresa
segmento-multa = Multa de tráfico
segmento-banco = Uso del banco
sinal-boleto-ilegivel-titulo = No es una línea de boleto
sinal-boleto-ilegivel-explicacao = La línea digitable de un boleto tiene 47 dígitos (boleto bancario) o 48 (facturas de servicios e impuestos, que empiezan por 8). Compruebe que se copió entera.
sinal-boleto-confere-titulo = Los dígitos de control coinciden
sinal-boleto-confere-explicacao = La línea no tiene errores de escritura. Eso no prueba que el boleto sea de la empresa correcta: un estafador puede emitir un boleto verdadero a su propio nombre.
sinal-boleto-nao-confere-titulo = La línea digitable no cuadra
sinal-boleto-nao-confere-explicacao = Los dígitos de control no coinciden: o la línea se copió mal o el boleto fue manipulado. No pague. Revise lo que escribió u obtenga un duplicado en la web oficial de quien le cobra.
sinal-boleto-intermediador-titulo = Emitido por una entidad de pago
sinal-boleto-intermediador-explicacao = Este banco emite boletos para cualquier persona o tienda con cuenta en él. Puede ser normal (muchas tiendas lo usan), pero revise con atención el beneficiario.
sinal-banco-desconhecido-titulo = Banco fuera de la lista de la app
sinal-banco-desconhecido-explicacao = El código del banco no está entre los más comunes. Compruebe el nombre del banco en la app antes de pagar.
sinal-valor-diferente-titulo = El importe no es el que esperaba
sinal-valor-diferente-explicacao = La línea indica { $linha }, y usted esperaba { $esperado }. Un boleto manipulado suele cambiar el importe y el destinatario.
sinal-boleto-vencido-titulo = Boleto vencido
sinal-boleto-vencido-explicacao = Venció el { $data }. Para pagarlo con intereses, mejor obtenga un duplicado en la web o la app de quien le cobra.

## PIX

chave-tipo-email = correo electrónico
chave-tipo-telefone = teléfono
chave-tipo-aleatoria = clave aleatoria
pix-valor-em-aberto = abierto (lo escribe usted)
sinal-chave-cpf-titulo = La clave es un CPF (persona física)
sinal-chave-cpf-explicacao = El dinero va a una persona, no a una empresa. Si el cobro es de una tienda, un banco o un organismo público, desconfíe.
sinal-cpf-invalido-titulo = Un CPF que no existe
sinal-cpf-invalido-explicacao = Los dígitos finales de este CPF no coinciden. Puede ser un error de escritura o un número inventado (un teléfono se escribe con +55 delante).
sinal-cnpj-invalido-titulo = Un CNPJ que no existe
sinal-cnpj-invalido-explicacao = Los dígitos finales de este CNPJ no coinciden. Puede ser un error de escritura o un número inventado.
sinal-chave-telefone-estrangeiro-titulo = Teléfono de otro país
sinal-chave-telefone-estrangeiro-explicacao = Una clave PIX de teléfono siempre es de Brasil (+55). Esta no lo es.
sinal-marca-em-email-gratis-titulo = Usa el nombre de { $marca } en un correo corriente
sinal-marca-em-email-gratis-explicacao = La clave es un correo de { $dominio }, que cualquiera puede crear. { $marca } no recibe pagos así.
sinal-chave-aleatoria-titulo = Clave aleatoria
sinal-chave-aleatoria-explicacao = La clave por sí sola no dice de quién es. Antes de confirmar, la app del banco muestra el nombre de quien recibe y parte del CPF o CNPJ: revíselo con calma.
sinal-pix-alterado-titulo = Código PIX alterado o incompleto
sinal-pix-alterado-explicacao = El código de verificación del final no coincide con el resto: el código se cortó, se editó a mano o fue manipulado. Pida un código nuevo directamente a quien va a recibir.
sinal-pix-integro-titulo = Código PIX íntegro
sinal-pix-integro-explicacao = El código de verificación coincide: el código no se cortó ni se editó después de generarse. Esto no dice si quien recibe es quien usted espera.
sinal-pix-dinamico-titulo = PIX generado por un banco o una tienda (dinámico)
sinal-pix-dinamico-explicacao = El importe y quien recibe vienen del sistema de quien cobra. Compruebe el nombre de quien recibe en la app antes de confirmar.
sinal-pix-sem-conta-titulo = Código sin los datos del PIX
sinal-pix-sem-conta-explicacao = El código tiene formato de QR de pago, pero no trae la parte del PIX. No pague con él.

## Datos mostrados en el resultado

dado-tipo = Tipo
dado-banco-que-recebe = Banco que recibe
dado-segmento = Segmento
dado-valor = Importe
dado-vencimento = Vencimiento
dado-tipo-da-chave = Tipo de clave
dado-quem-recebe = Quién recibe
dado-cidade = Ciudad
dado-chave = Clave
dado-descricao = Descripción
dado-gerado-por = Generado por
dado-leva-para = Lleva a
dado-site-de-verdade = Web real
dado-escrito-com-as-letras = Escrito con las letras
dado-link-leva-para = El enlace lleva a
dado-links-levam-para = Los enlaces llevan a
dado-remetente = Remitente real
dado-nome-que-aparece = Nombre que aparece
dado-assunto = Asunto
dado-respostas-vao-para = Las respuestas van a
dado-verificacao = Comprobación del remitente
dado-anexos = Adjuntos
dado-enviado-em = Enviado el
dado-existe-desde = { $dominio } existe desde

## Errores

formato-grande-demais = archivo demasiado grande (máximo de 50 MB)
formato-texto-grande-demais = texto demasiado largo (máximo de 50 MB)
formato-msg-outlook = archivo .msg de Outlook: guarde el correo como .eml (en Outlook: Archivo > Guardar como) o arrástrelo desde Outlook en la web al escritorio
formato-nao-e-email = no parece un correo electrónico (.eml)
formato-partes-demais = correo con demasiadas partes para revisarlo con seguridad
formato-cabecalho-grande-demais = correo con una cabecera demasiado grande para revisarlo con seguridad
formato-grupos-demais = correo con demasiados grupos de direcciones para revisarlo con seguridad
formato-fronteiras-demais = correo con demasiadas líneas que empiezan por "--" dentro de partes anidadas para revisarlo con seguridad

## Ya caí en la estafa

ja-cai-1-titulo = Pagó por PIX
ja-cai-1-texto = Llame enseguida a su banco (al número del dorso de la tarjeta o por el chat de la app) y pida la devolución por el MED, el Mecanismo Especial de Devolución del PIX. Cuanto antes, más posibilidades, porque el banco puede bloquear el dinero en la cuenta de quien lo recibió. La solicitud vale hasta 80 días después del PIX.
ja-cai-2-titulo = Pagó un boleto o con tarjeta
ja-cai-2-texto = Avise al banco de inmediato y pida una reclamación del pago. Si fue con tarjeta, pida que la bloqueen y le den una nueva. Guarde el comprobante.
ja-cai-3-titulo = Dio una contraseña, un código o los datos de la tarjeta
ja-cai-3-texto = Cambie la contraseña desde la app oficial, bloquee la tarjeta en la app y avise al banco. Si fue el código de WhatsApp, vuelva a entrar en WhatsApp con su número y active la verificación en dos pasos.
ja-cai-4-titulo = Instaló una aplicación porque alguien se lo pidió
ja-cai-4-texto = Desconecte el dispositivo de internet (modo avión), desinstale la aplicación y llame al banco desde otro teléfono. Después, cambie sus contraseñas.
ja-cai-5-titulo = Le robaron el WhatsApp o una red social
ja-cai-5-texto = Avise a sus contactos por otro canal de que no es usted quien pide dinero. Pida recuperar la cuenta desde la propia aplicación y por su correo de soporte.
ja-cai-6-titulo = Presente una denuncia
ja-cai-6-texto = En la mayoría de los estados de Brasil la denuncia (boletim de ocorrência) puede hacerse por internet, en la comisaría virtual de la Policía Civil. Lleve (o adjunte) las capturas de pantalla, el comprobante y el informe de esta revisión.
ja-cai-7-titulo = Guarde las pruebas
ja-cai-7-texto = No borre la conversación, los correos ni los comprobantes. Haga capturas de pantalla que muestren la fecha y el número de quien envió.

## Informe (HTML)

relatorio-titulo = Revisión de estafa
relatorio-nome-padrao = Revisión
relatorio-encontrou = Lo que encontró la revisión
relatorio-sinais = Señales
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = Fragmento: “{ $trecho }”
relatorio-o-que-fazer = Qué hacer ahora
relatorio-ja-cai = Si ya hizo clic, pagó o dio datos
relatorio-conferido = Lo que se revisó
relatorio-rodape = Revisión automática hecha en su ordenador mediante reglas (frases típicas de estafa, direcciones que imitan marcas, dígitos de control). Señala indicios y no da certezas: una estafa nueva puede pasar sin señales, y un mensaje verdadero puede mostrar algunas. Ante la duda, confirme por el canal oficial.
relatorio-nomes-ocupados = demasiados nombres ocupados

## App (comandos de las pantallas)

msg-nao-e-relatorio = no es un informe: { $caminho }
msg-endereco-nao-permitido = dirección no permitida
msg-historico-em-uso = otra ventana del programa está usando el historial. Cierra esa ventana y vuelve a intentarlo
