# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech system for Orca that says nothing.

Orca from release 48 on logs what it announces only while its speech is on,
and every release logs flat review only then; with this system chosen (this
folder on PYTHONPATH and orca --speech-system silent_speech, or before that
option, the speech server factory "silent_speech" in Orca's settings) speech
stays on, every utterance goes to Orca's debug log as "SPEECH OUTPUT", and no
synthesizer is started or heard. Each release asks for the server by its own
names: Orca 43 in camel case, Orca 48 with underscores.
"""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _instance = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.get_speech_server()]

    @staticmethod
    def get_speech_server(info=None):
        if SpeechServer._instance is None:
            SpeechServer._instance = SpeechServer()
        return SpeechServer._instance

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._instance = None

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer.get_speech_server(info)

    def get_info(self):
        return ["Silent", "silent"]

    def getInfo(self):
        return self.get_info()

    def getVoiceFamilies(self):
        return []

    def list_output_modules(self):
        return ()
